#include "platform/sql/Database.h"

#include "platform/sql/HeapLimit.h"
#include "platform/values/Failure.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <utility>

#define SQLITE_HAS_CODEC
#include <sqlite3.h>

namespace {

constexpr int lockPatienceMs = 2000;
/// The engine looks in before any instruction once this many have run since it last did; the steady clock
/// takes some 30 nanoseconds to read.
constexpr int stepsBetweenLooks = 10;

Failure Cannot_Open(const QString& path, const QString& reason, int number)
{
    return Failure(QString("Cannot open %1: %2").arg(path, reason), number);
}

SqlValue Value_Of(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                 sqlite3_value_bytes(value));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default:
        return {};
    }
}

struct ResultSetter {
    sqlite3_context* context;

    void operator()(std::monostate) const { sqlite3_result_null(context); }
    void operator()(std::int64_t value) const { sqlite3_result_int64(context, value); }
    void operator()(double value) const { sqlite3_result_double(context, value); }
    void operator()(const QString& text) const
    {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_result_text64(context, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    void operator()(const QByteArray& blob) const
    {
        sqlite3_result_blob64(context, blob.constData(), blob.size(), SQLITE_TRANSIENT);
    }
};

using FunctionBody = std::function<SqlValue(const SqlValues&)>;

// No exception may pass through the engine: a failure becomes the statement's error.
void Call_Function(sqlite3_context* context, int count, sqlite3_value** values)
{
    try {
        SqlValues arguments;
        arguments.reserve(count);
        for (int i = 0; i < count; ++i)
            arguments.push_back(Value_Of(values[i]));
        const auto& body = *static_cast<const FunctionBody*>(sqlite3_user_data(context));
        std::visit(ResultSetter{context}, body(arguments).stored);
    } catch (const std::exception& failure) {
        sqlite3_result_error(context, failure.what(), -1);
    }
}

/// While it lives, the connection's statements stop once `limit` has passed, and so does the engine's
/// building of its schema, which reads the schema's rows with a statement of its own.
class Deadline {
public:
    Deadline(sqlite3* connection, std::chrono::milliseconds limit)
        : connection(connection), end(std::chrono::steady_clock::now() + limit)
    {
        sqlite3_progress_handler(connection, stepsBetweenLooks, Progress, this);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline() { Lift(); }

    void Lift()
    {
        if (connection)
            sqlite3_progress_handler(std::exchange(connection, nullptr), 0, nullptr, nullptr);
    }
    /// Whether a statement was stopped because the time had passed.
    [[nodiscard]] bool Has_Stopped() const { return hasStopped; }

private:
    static int Progress(void* self)
    {
        auto& deadline = *static_cast<Deadline*>(self);
        deadline.hasStopped = deadline.hasStopped || std::chrono::steady_clock::now() >= deadline.end;
        return deadline.hasStopped ? 1 : 0;
    }

    sqlite3* connection;
    std::chrono::steady_clock::time_point end;
    bool hasStopped = false;
};

} // namespace

Database::Database(const QString& path, int flags) : connection(nullptr, sqlite3_close_v2), path(path)
{
    sqlite3* handle = nullptr;
    const int result =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    connection.reset(handle);
    if (result != SQLITE_OK)
        throw Cannot_Open(path, sqlite3_errstr(result), result);
    sqlite3_busy_timeout(handle, lockPatienceMs);
}

Database Database::Open(const QString& path, const QString& password, Access access)
{
    Database db = Connect(path, access);
    db.Unlock(password, access);
    return db;
}

Database Database::Connect(const QString& path, Access access)
{
    // The engine would take an empty file for a new database, and an empty path for a temporary one.
    if (QFileInfo(path).size() == 0)
        throw Cannot_Open(path, QFile::exists(path) ? "the file is empty" : "no such file", SQLITE_CANTOPEN);
    return {path, access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE};
}

void Database::Unlock(const QString& password, Access access)
{
    Apply_Key(password);
    // A copy of the file alone is whole only with a rollback journal, and one from elsewhere may use another.
    if (access == Access::ReadWrite) {
        try {
            Execute("PRAGMA journal_mode = DELETE");
        } catch (const Failure& failure) {
            throw Cannot_Open(path, failure.description, failure.number);
        }
    }
}

Database Database::Open_Outside_File(const QString& path, const QString& password, Access access,
                                     const std::function<void(Database&)>& judgeSchema,
                                     const std::function<void(Database&)>& judgeRows)
{
    const HeapLimit limit(outsideFileMemory);
    Database db = Connect(path, access);
    Deadline deadline(db.connection.get(), std::chrono::seconds(outsideFileSeconds));
    try {
        db.Unlock(password, access);
        judgeSchema(db);
        deadline.Lift();
        if (judgeRows)
            judgeRows(db);
    } catch (const Failure& failure) {
        if (deadline.Has_Stopped())
            throw Cannot_Open(path,
                              QString("it takes more than %1 seconds to be read").arg(outsideFileSeconds),
                              failure.number);
        if (!HeapLimit::Is_Over(failure))
            throw;
        throw Cannot_Open(path, QString("it needs more than %1 MiB to be read").arg(outsideFileMemory >> 20),
                          failure.number);
    }
    return db;
}

Database Database::Create(const QString& path, const QString& password)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        throw Failure(QString("Cannot create %1: %2").arg(path, file.errorString()), SQLITE_CANTOPEN);
    file.close();
    Database db(path, SQLITE_OPEN_READWRITE);
    db.Apply_Key(password);
    return db;
}

Database Database::In_Memory()
{
    return {":memory:", SQLITE_OPEN_READWRITE};
}

void Database::Apply_Key(const QString& password)
{
    // Not PRAGMA key: the text of a statement can end up in an error box.
    const QByteArray key = password.toUtf8();
    sqlite3_key(connection.get(), key.constData(), static_cast<int>(key.size()));
    try {
        // Every file stays in SQLCipher 3's form, so that the release before still opens it.
        Execute("PRAGMA cipher_compatibility = 3");
        Execute("SELECT COUNT(*) FROM sqlite_master"); // The first read is what tries the key.
        Execute("PRAGMA synchronous = FULL");
        Execute("PRAGMA temp_store = MEMORY"); // Temporary files would not be encrypted.
        Execute("PRAGMA cache_size = -32768"); // KiB. A page read again has to be decrypted again.
    } catch (const Failure& failure) {
        throw Cannot_Open(path, failure.description, failure.number);
    }
}

Statement Database::Prepare(const QString& sql)
{
    return {connection.get(), sql};
}

Statement Database::Query(const QString& sql, const SqlValues& values)
{
    Statement statement = Prepare(sql);
    statement.Bind_All(values);
    return statement;
}

int Database::Execute(const QString& sql, const SqlValues& values)
{
    Query(sql, values).Run();
    return sqlite3_changes(connection.get());
}

void Database::Define(const SqlFunction& function)
{
    auto* body = new FunctionBody(function.body);
    const int result =
        sqlite3_create_function_v2(connection.get(), function.name.toUtf8().constData(), function.arity,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC, body, Call_Function, nullptr, nullptr,
                                   [](void* body) { delete static_cast<FunctionBody*>(body); });
    // The engine has already let go of the body when it refuses.
    if (result != SQLITE_OK)
        throw Failure("Cannot define the function " + function.name + ": " + sqlite3_errmsg(connection.get()),
                      result);
}

QStringList Database::Table_Names()
{
    const auto names = Values<QString>(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    return {names.begin(), names.end()};
}

std::vector<Database::ColumnInfo> Database::Columns_Of(const QString& table)
{
    std::vector<ColumnInfo> columns;
    for (Statement rows = Query("PRAGMA table_info(" + Quote_Name(table) + ")"); rows.Step();)
        columns.push_back({rows.Get_Field_Value<QString>(1), rows.Get_Field_Value<QString>(2)});
    return columns;
}

bool Database::Is_In_Transaction() const
{
    return sqlite3_get_autocommit(connection.get()) == 0;
}

void Database::Limit_Size(qint64 bytes)
{
    const int64_t page = std::max<int64_t>(Value<int64_t>("PRAGMA page_size"), 1);
    std::ignore = Value<int64_t>(QString("PRAGMA max_page_count = %1").arg(bytes / page));
}

bool Database::Is_Full(const Failure& failure)
{
    return failure.number == SQLITE_FULL;
}
