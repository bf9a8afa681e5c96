#include "platform/sql/ReadOnlyScope.h"

#include <sqlite3.h>

#include <memory>

/// A connection of the engine's own, in memory and without tables, on which its own functions are called with
/// the values that the scope's connection hands over: so those keep the engine's meaning exactly.
class EngineTwin {
public:
    EngineTwin() = default;
    EngineTwin(const EngineTwin&) = delete;
    EngineTwin& operator=(const EngineTwin&) = delete;
    ~EngineTwin() { sqlite3_close_v2(connection); }

    /// Opened when it is first called on, as most reports compare nothing; null when it cannot be.
    sqlite3* Connection()
    {
        if (!connection &&
            sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) !=
                SQLITE_OK) {
            sqlite3_close(connection);
            connection = nullptr;
        }
        return connection;
    }

    /// Of the two texts' lengths in bytes, past which a call is refused; 0 for none.
    qint64 largestProduct = 0;

private:
    sqlite3* connection = nullptr;
};

namespace {

/// Our build of the engine looks in before any instruction once this many have run since it last did. One
/// instruction may take some 40 ms on a text of 8 MiB, so the time is seen at least every half second.
constexpr int stepsBetweenLooks = 10;
/// Reading the rules' clock takes some 10 microseconds, the computer's steady one 30 nanoseconds: the
/// rules' is asked once this long has passed on the steady one, or after as many looks as make the 10,000
/// steps, some milliseconds, after which a test's clock is asked.
constexpr auto timeBetweenAsks = std::chrono::milliseconds(10);
constexpr int looksBetweenAsks = 1'000;

/// The engine's functions that work only on their arguments: the core scalar functions, the date and time
/// functions, and the aggregate and window functions. Any other, such as those that an extension or a later
/// version brings, is refused by its name, and so is load_extension().
const QSet<QString> coreFunctions{
    // Scalar
    "abs", "changes", "char", "coalesce", "concat", "concat_ws", "format", "glob", "hex", "if", "ifnull",
    "iif", "instr", "last_insert_rowid", "length", "like", "likelihood", "likely", "lower", "ltrim", "max",
    "min", "nullif", "octet_length", "printf", "quote", "random", "randomblob", "replace", "round", "rtrim",
    "sign", "sqlite_compileoption_get", "sqlite_compileoption_used", "sqlite_source_id", "sqlite_version",
    "substr", "substring", "total_changes", "trim", "typeof", "unhex", "unicode", "unistr", "unistr_quote",
    "unlikely", "upper", "zeroblob",
    // Date and time
    "date", "time", "datetime", "julianday", "unixepoch", "strftime", "timediff", "current_date",
    "current_time", "current_timestamp",
    // Aggregate
    "avg", "count", "group_concat", "string_agg", "sum", "total",
    // Window
    "row_number", "rank", "dense_rank", "percent_rank", "cume_dist", "ntile", "lag", "lead", "first_value",
    "last_value", "nth_value"};

/// The engine's calls of which one can cost the product of its two texts' lengths, by their name and number
/// of arguments; the first two are the texts. LIKE and GLOB call like() and glob().
constexpr std::pair<const char*, int> comparingCalls[]{{"like", 2},  {"like", 3},    {"glob", 2},
                                                       {"instr", 2}, {"replace", 3}, {"trim", 2},
                                                       {"ltrim", 2}, {"rtrim", 2},   {"unhex", 2}};

/// One of the comparing calls, as the scope's connection knows it.
struct TwinCall {
    std::shared_ptr<EngineTwin> twin;
    QByteArray name;
    int arity;
    sqlite3_stmt* statement = nullptr; ///< "SELECT name(?1, ...)" on the twin, once it has been called.

    TwinCall(std::shared_ptr<EngineTwin> twin, const char* name, int arity)
        : twin(std::move(twin)), name(name), arity(arity)
    {
    }
    TwinCall(const TwinCall&) = delete;
    TwinCall& operator=(const TwinCall&) = delete;
    ~TwinCall() { sqlite3_finalize(statement); }
};

void Call_On_Twin(sqlite3_context* context, int count, sqlite3_value** values)
{
    auto& call = *static_cast<TwinCall*>(sqlite3_user_data(context));
    EngineTwin& twin = *call.twin;
    const qint64 product = qint64(sqlite3_value_bytes(values[0])) * sqlite3_value_bytes(values[1]);
    if (twin.largestProduct > 0 && product > twin.largestProduct) {
        const QByteArray said = call.name +
                                "() compares two long texts: their lengths in bytes multiplied pass " +
                                QByteArray::number(twin.largestProduct);
        sqlite3_result_error(context, said.constData(), -1);
        return;
    }
    sqlite3* const engine = twin.Connection();
    if (!engine) {
        sqlite3_result_error(context, "Cannot open the engine in memory", -1);
        return;
    }
    // The twin holds what the scope's connection holds, so that a long result fails alike.
    sqlite3* const own = sqlite3_context_db_handle(context);
    for (const int limit : {SQLITE_LIMIT_LENGTH, SQLITE_LIMIT_LIKE_PATTERN_LENGTH})
        sqlite3_limit(engine, limit, sqlite3_limit(own, limit, -1));
    if (!call.statement) {
        QByteArray sql = "SELECT " + call.name + "(?1";
        for (int at = 2; at <= call.arity; ++at)
            sql += ", ?" + QByteArray::number(at);
        if (sqlite3_prepare_v2(engine, (sql + ')').constData(), -1, &call.statement, nullptr) != SQLITE_OK) {
            sqlite3_result_error(context, sqlite3_errmsg(engine), -1);
            return;
        }
    }
    for (int at = 0; at < count; ++at)
        sqlite3_bind_value(call.statement, at + 1, values[at]);
    const int result = sqlite3_step(call.statement);
    if (result == SQLITE_ROW) {
        sqlite3_result_value(context, sqlite3_column_value(call.statement, 0));
    } else {
        const int code = sqlite3_extended_errcode(engine);
        if (code == SQLITE_TOOBIG)
            sqlite3_result_error_toobig(context);
        else if (code == SQLITE_NOMEM)
            sqlite3_result_error_nomem(context);
        else {
            sqlite3_result_error(context, sqlite3_errmsg(engine), -1);
            sqlite3_result_error_code(context, code);
        }
    }
    sqlite3_reset(call.statement);
    sqlite3_clear_bindings(call.statement); // Lets go of the copies of the texts.
}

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
    // Every name that the engine could take for a table's, and among them the file's tables.
    for (Statement names = db.Query("SELECT type = 'table', name FROM sqlite_master UNION ALL "
                                    "SELECT 0, name FROM sqlite_temp_master UNION ALL "
                                    "SELECT 0, name FROM pragma_module_list");
         names.Step();) {
        const QString name = names.Get_Field_Value<QString>(1).toLower();
        known.insert(name);
        if (names.Get_Field_Value<bool>(0) && !this->rules.hiddenTables.contains(name, Qt::CaseInsensitive))
            readable.insert(name);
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
    try {
        Bound_Comparing_Calls();
    } catch (const Failure&) {
        Take_Off_Comparing_Calls();
        Take_Off_Functions(this->rules.functions.size());
        throw;
    }
    if (this->rules.longestValue > 0)
        previousLength = sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, this->rules.longestValue);
    if (this->rules.memory > 0)
        heapLimit.emplace(this->rules.memory);
    sqlite3_set_authorizer(connection, Authorize, this);
    sqlite3_progress_handler(connection, stepsBetweenLooks, Progress, this);
}

void ReadOnlyScope::Bound_Comparing_Calls()
{
    twin = std::make_shared<EngineTwin>();
    twin->largestProduct = userSqlLargestComparison;
    for (const auto& [name, arity] : comparingCalls) {
        const int result = sqlite3_create_function_v2(
            connection, name, arity, SQLITE_UTF8 | SQLITE_DETERMINISTIC, new TwinCall(twin, name, arity),
            Call_On_Twin, nullptr, nullptr, [](void* call) { delete static_cast<TwinCall*>(call); });
        if (result != SQLITE_OK) {
            throw Failure(QString("Cannot define the function %1: %2").arg(name, sqlite3_errmsg(connection)),
                          result);
        }
    }
}

ReadOnlyScope::~ReadOnlyScope()
{
    sqlite3_progress_handler(connection, 0, nullptr, nullptr);
    sqlite3_set_authorizer(connection, nullptr, nullptr);
    if (previousLength >= 0)
        sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, previousLength);
    heapLimit.reset();
    Take_Off_Functions(rules.functions.size());
    Take_Off_Comparing_Calls();
}

void ReadOnlyScope::Take_Off_Comparing_Calls() noexcept
{
    // The engine's own are then called again. One that cannot be taken off yet, as while a statement runs,
    // stays and calls the engine's own without bound.
    twin->largestProduct = 0;
    for (const auto& [name, arity] : comparingCalls)
        sqlite3_create_function_v2(connection, name, arity, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr,
                                   nullptr);
}

void ReadOnlyScope::Take_Off_Functions(std::size_t count) noexcept
{
    for (std::size_t i = 0; i < count; ++i) {
        const SqlFunction& function = rules.functions[i];
        sqlite3_create_function_v2(connection, function.name.toUtf8().constData(), function.arity,
                                   SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
}

bool ReadOnlyScope::Is_Own_Expression(const QString& name) const
{
    // A name that the engine finds neither in the schema nor among the tables it makes itself, those of its
    // modules and those it makes when they are first named, is one that the statement gave.
    const QString lower = name.toLower();
    return !known.contains(lower) && !lower.startsWith("sqlite_") && !lower.startsWith("pragma_") &&
           !lower.startsWith("json");
}

bool ReadOnlyScope::Is_Too_Long(const Failure& failure)
{
    return failure.number == SQLITE_TOOBIG;
}

bool ReadOnlyScope::Is_Over_Memory(const Failure& failure) const
{
    return heapLimit && HeapLimit::Is_Over(failure);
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
        // Also asked, with an empty column, for a table from which no column is taken ("COUNT(*)"), and then
        // also for a common table expression of the statement, whose own SELECT is asked for what it reads.
        isAllowed =
            (scope.readable.contains(firstName.toLower()) && (!database || qstrcmp(database, "main") == 0)) ||
            (!database && secondName.isEmpty() && scope.Is_Own_Expression(firstName));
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
