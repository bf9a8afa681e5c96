#include "platform/sql/ReadOnlyScope.h"

#include <sqlite3.h>

namespace {

/// About a millisecond of work between two looks at the clock.
constexpr int stepsBetweenLooks = 10'000;

/// The engine's functions that work only on their arguments: the core scalar functions but
/// load_extension(), the date and time functions, and the aggregate and window functions. Any other,
/// such as those that an extension or a later version brings, is refused by its name.
const QSet<QString> coreFunctions{
    // Scalar
    "abs", "changes", "char", "coalesce", "concat", "concat_ws", "format", "glob", "hex", "if", "ifnull",
    "iif", "instr", "last_insert_rowid", "length", "like", "likelihood", "likely", "lower", "ltrim", "max",
    "min", "nullif", "octet_length", "printf", "quote", "random", "randomblob", "replace", "round", "rtrim",
    "sign", "soundex", "sqlite_compileoption_get", "sqlite_compileoption_used", "sqlite_offset",
    "sqlite_source_id", "sqlite_version", "substr", "substring", "total_changes", "trim", "typeof", "unhex",
    "unicode", "unistr", "unistr_quote", "unlikely", "upper", "zeroblob",
    // Date and time
    "date", "time", "datetime", "julianday", "unixepoch", "strftime", "timediff", "current_date",
    "current_time", "current_timestamp",
    // Aggregate
    "avg", "count", "group_concat", "string_agg", "sum", "total",
    // Window
    "row_number", "rank", "dense_rank", "percent_rank", "cume_dist", "ntile", "lag", "lead", "first_value",
    "last_value", "nth_value"};

QString What_Is_Refused(int action, const QString& first, const QString& second)
{
    switch (action) {
    case SQLITE_READ:
        return "read " + first;
    case SQLITE_FUNCTION:
        return "use " + second + "()";
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return "attach a file";
    case SQLITE_PRAGMA:
        return "change a setting";
    default:
        return "write to the data file";
    }
}

} // namespace

ReadOnlyScope::ReadOnlyScope(Database& db, UserSqlRules rules)
    : db(db), connection(db.connection.get()), rules(std::move(rules)), callable(coreFunctions)
{
    const auto isHidden = [this](const QString& table) {
        return this->rules.hiddenTables.contains(table, Qt::CaseInsensitive);
    };
    for (Statement rows = db.Query("SELECT type, name, tbl_name, rootpage FROM sqlite_master");
         rows.Step();) {
        const auto table = rows.Get_Field_Value<QString>(2);
        if (isHidden(table))
            hiddenPages.insert(rows.Get_Field_Value<int>(3), table);
        else if (rows.Get_Field_Value<QString>(0) == "table")
            readable.insert(rows.Get_Field_Value<QString>(1).toLower());
    }

    for (std::size_t defined = 0; defined < this->rules.functions.size(); ++defined) {
        try {
            db.Define(this->rules.functions[defined]);
        } catch (const Failure&) {
            Take_Off_Functions(defined);
            throw;
        }
        callable.insert(this->rules.functions[defined].name.toLower());
    }
    if (this->rules.longestValue > 0)
        previousLength = sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, this->rules.longestValue);
    sqlite3_set_authorizer(connection, Authorize, this);
    sqlite3_progress_handler(connection, stepsBetweenLooks, Progress, this);
}

ReadOnlyScope::~ReadOnlyScope()
{
    sqlite3_progress_handler(connection, 0, nullptr, nullptr);
    sqlite3_set_authorizer(connection, nullptr, nullptr);
    if (previousLength >= 0)
        sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, previousLength);
    Take_Off_Functions(rules.functions.size());
}

void ReadOnlyScope::Take_Off_Functions(std::size_t count) noexcept
{
    for (std::size_t i = 0; i < count; ++i) {
        const SqlFunction& function = rules.functions[i];
        sqlite3_create_function_v2(connection, function.name.toUtf8().constData(), function.arity,
                                   SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

Statement ReadOnlyScope::Prepare(const QString& sql)
{
    Statement statement = db.Prepare(sql); // First, so that a fault of its own is told with its own text.
    Check_Tables_Opened(sql);
    return statement;
}

// An older engine tells the authorizer nothing of a table from which no column is taken, as in
// "SELECT COUNT(*) FROM UserProfile", so the compiled program is searched for the opening of each.
void ReadOnlyScope::Check_Tables_Opened(const QString& sql)
{
    if (hiddenPages.isEmpty())
        return;
    // addr, opcode, p1, p2 (the first page), p3 (the file: 0 is the main one), ...
    for (Statement program = db.Prepare("EXPLAIN " + sql); program.Step();) {
        const auto opcode = program.Get_Field_Value<QString>(1);
        const bool opensTable = opcode == "OpenRead" || opcode == "ReopenIdx" || opcode == "OpenWrite";
        const auto found = hiddenPages.constFind(program.Get_Field_Value<int>(3));
        if (opensTable && program.Get_Field_Value<int>(4) == 0 && found != hiddenPages.cend()) {
            if (refused.isEmpty())
                refused = "read " + *found;
            throw Failure("not authorized", SQLITE_AUTH, sql);
        }
    }
}

bool ReadOnlyScope::Is_Too_Long(const Failure& failure)
{
    return failure.number == SQLITE_TOOBIG;
}

int ReadOnlyScope::Authorize(void* self, int action, const char* first, const char* second,
                             const char* database, const char* /*trigger*/)
{
    auto& scope = *static_cast<ReadOnlyScope*>(self);
    const QString firstName = QString::fromUtf8(first);
    const QString secondName = QString::fromUtf8(second);
    bool isAllowed = false;
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        isAllowed = true;
        break;
    case SQLITE_READ:
        // A newer engine also asks, without a file's name, for a table from which no column is taken.
        isAllowed =
            scope.readable.contains(firstName.toLower()) && (!database || qstrcmp(database, "main") == 0);
        break;
    case SQLITE_FUNCTION:
        isAllowed = scope.callable.contains(secondName.toLower());
        break;
    default:
        break; // Writing, attaching, settings, transactions and schema changes.
    }
    if (isAllowed)
        return SQLITE_OK;
    if (scope.refused.isEmpty())
        scope.refused = What_Is_Refused(action, firstName, secondName);
    return SQLITE_DENY;
}

int ReadOnlyScope::Progress(void* self)
{
    auto& scope = *static_cast<ReadOnlyScope*>(self);
    scope.wasStopped = scope.wasStopped || (scope.rules.isOverdue && scope.rules.isOverdue());
    return scope.wasStopped ? 1 : 0;
}
