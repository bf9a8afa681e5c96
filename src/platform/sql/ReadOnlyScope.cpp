#include "platform/sql/ReadOnlyScope.h"

#include <sqlite3.h>

namespace {

/// The engine looks in only at the end of a loop's turn, once this many steps have passed since it last
/// did: so at nearly every turn, as one turn may call functions on texts of 8 MiB for a second.
constexpr int stepsBetweenLooks = 10;
/// Reading the rules' clock takes some 10 microseconds, the computer's steady one 30 nanoseconds: the
/// rules' is asked once this long has passed on the steady one, or after as many looks as make the 10,000
/// steps, some milliseconds, after which a test's clock is asked.
constexpr auto timeBetweenAsks = std::chrono::milliseconds(10);
constexpr int looksBetweenAsks = 1'000;

/// The engine's functions that work only on their arguments: the core scalar functions, the date and time
/// functions, and the aggregate and window functions. Any other, such as those that an extension or a later
/// version brings, is refused by its name. So are load_extension() and those of which one call can cost the
/// square of its texts' lengths, as the clock is only looked at between calls: glob(), instr(), like(),
/// ltrim(), replace(), rtrim(), trim() and unhex().
const QSet<QString> coreFunctions{
    // Scalar
    "abs", "changes", "char", "coalesce", "concat", "concat_ws", "format", "hex", "if", "ifnull", "iif",
    "last_insert_rowid", "length", "likelihood", "likely", "lower", "max", "min", "nullif", "octet_length",
    "printf", "quote", "random", "randomblob", "round", "sign", "sqlite_compileoption_get",
    "sqlite_compileoption_used", "sqlite_source_id", "sqlite_version", "substr", "substring", "total_changes",
    "typeof", "unicode", "unistr", "unistr_quote", "unlikely", "upper", "zeroblob",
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
    : connection(db.connection.get()), rules(std::move(rules)), callable(coreFunctions)
{
    const auto isHidden = [this](const QString& table) {
        return this->rules.hiddenTables.contains(table, Qt::CaseInsensitive);
    };
    for (const QString& table : db.Values<QString>("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        if (!isHidden(table))
            readable.insert(table.toLower());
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
    if (this->rules.memory > 0) {
        // Setting the hard limit lowers the soft one too, so both are given back.
        previousSoftHeapLimit = sqlite3_soft_heap_limit64(-1);
        previousHardHeapLimit = sqlite3_hard_heap_limit64(sqlite3_memory_used() + this->rules.memory);
    }
    sqlite3_set_authorizer(connection, Authorize, this);
    sqlite3_progress_handler(connection, stepsBetweenLooks, Progress, this);
}

ReadOnlyScope::~ReadOnlyScope()
{
    sqlite3_progress_handler(connection, 0, nullptr, nullptr);
    sqlite3_set_authorizer(connection, nullptr, nullptr);
    if (previousLength >= 0)
        sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, previousLength);
    if (previousHardHeapLimit >= 0) {
        sqlite3_hard_heap_limit64(previousHardHeapLimit);
        sqlite3_soft_heap_limit64(previousSoftHeapLimit);
    }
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

bool ReadOnlyScope::Is_Too_Long(const Failure& failure)
{
    return failure.number == SQLITE_TOOBIG;
}

bool ReadOnlyScope::Is_Over_Memory(const Failure& failure) const
{
    return rules.memory > 0 && failure.number == SQLITE_NOMEM;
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
        // Also asked, with an empty column, for a table from which no column is taken ("COUNT(*)").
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
    const auto now = std::chrono::steady_clock::now();
    if (!scope.wasStopped && ++scope.quietLooks < looksBetweenAsks && now - scope.lastAsked < timeBetweenAsks)
        return 0;
    scope.quietLooks = 0;
    scope.lastAsked = now;
    scope.wasStopped = scope.wasStopped || (scope.rules.isOverdue && scope.rules.isOverdue());
    return scope.wasStopped ? 1 : 0;
}
