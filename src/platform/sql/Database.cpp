#include "platform/sql/Database.h"

#include "platform/values/Failure.h"

#include <QFile>
#include <QFileInfo>

#define SQLITE_HAS_CODEC
#include <sqlite3.h>

namespace {

constexpr int lockPatienceMs = 2000;

Failure Cannot_Open(const QString& path, const QString& reason, int number)
{
    return Failure(QString("Cannot open %1: %2").arg(path, reason), number);
}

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
    // The engine would take an empty file for a new database, and an empty path for a temporary one.
    if (QFileInfo(path).size() == 0)
        throw Cannot_Open(path, QFile::exists(path) ? "the file is empty" : "no such file", SQLITE_CANTOPEN);
    Database db(path, access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    db.Apply_Key(password);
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
