/*
 * Compiles one SQL text, hands it values, steps through its rows and converts their columns to C++
 * types. Values reach the engine through Bind_All() or Bind(), then Step() moves to a row, and the
 * Read() overloads take columns from that row, so they count only after Step() has returned true.
 * Failed engine calls end in Fail(), which asks the connection for its latest error and so must
 * come before another call on it.
 */
#include "platform/sql/Statement.h"

#include "platform/values/Failure.h"

#include <sqlite3.h>

#include <utility>

namespace {

// Has one overload for each alternative of SqlValue::Stored, among which std::visit chooses. The
// index is the engine's own, which begins at 1.
struct Binder {
    sqlite3_stmt* handle;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(handle, index); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(handle, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(handle, index, value); }
    int operator()(const QString& text) const
    {
        const QByteArray utf8 = text.toUtf8();
        // The engine must copy the bytes, as `utf8` is gone when this returns.
        return sqlite3_bind_text64(handle, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    int operator()(const QByteArray& blob) const
    {
        return sqlite3_bind_blob64(handle, index, blob.constData(), blob.size(), SQLITE_TRANSIENT);
    }
};

} // namespace

Statement::Statement(sqlite3* connection, const QString& sql) : connection(connection), sql(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(connection, utf8.constData(), static_cast<int>(utf8.size()), &handle, &rest) !=
        SQLITE_OK)
        Fail();
    // The engine would skip what follows the first statement without a word.
    if (QByteArrayView(rest).trimmed().isEmpty())
        return;
    // A comment or a lone semicolon compiles without error to no statement, so "SELECT 1; -- done"
    // passes while "SELECT 1; SELECT 2" is refused.
    sqlite3_stmt* next = nullptr;
    const int result = sqlite3_prepare_v2(connection, rest, -1, &next, nullptr);
    sqlite3_finalize(next);
    if (result == SQLITE_OK && !next)
        return;
    // Built before the handle is finalized, while the connection still holds this error. A
    // constructor that throws runs no destructor, so the handle must be released here.
    const Failure failure = result != SQLITE_OK
                                ? Failure(QString::fromUtf8(sqlite3_errmsg(connection)), result, sql)
                                : Failure("the text holds more than one statement", SQLITE_MISUSE, sql);
    sqlite3_finalize(std::exchange(handle, nullptr));
    throw failure;
}

Statement::Statement(Statement&& other) noexcept
    : connection(other.connection), handle(std::exchange(other.handle, nullptr)), sql(std::move(other.sql))
{
}

Statement::~Statement()
{
    sqlite3_finalize(handle);
}

void Statement::Bind(int parameter, const SqlValue& value)
{
    if (std::visit(Binder{handle, parameter + 1}, value.stored) != SQLITE_OK)
        Fail();
}

void Statement::Bind_All(const SqlValues& values)
{
    // The engine refuses to bind to a statement that has been stepped and not rewound. The result
    // is ignored because it only repeats the last step's error.
    sqlite3_reset(handle);
    // With too few values, the remaining parameters would silently keep those of the previous run.
    if (std::ssize(values) != sqlite3_bind_parameter_count(handle))
        throw Failure("wrong number of values for the statement", SQLITE_RANGE, sql);
    int parameter = 0;
    for (const SqlValue& value : values)
        Bind(parameter++, value);
}

bool Statement::Step()
{
    const int result = sqlite3_step(handle);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        Fail();
    return result == SQLITE_ROW;
}

void Statement::Run()
{
    while (Step()) {
    }
    sqlite3_reset(handle);
}

int Statement::Column_Count() const
{
    return sqlite3_column_count(handle);
}

bool Statement::Is_Null(int column) const
{
    return sqlite3_column_type(handle, column) == SQLITE_NULL;
}

void Statement::Read(int column, bool& value) const
{
    value = sqlite3_column_int64(handle, column) != 0;
}

void Statement::Read(int column, int& value) const
{
    // A stored integer beyond 32 bits loses its upper bits here.
    value = sqlite3_column_int(handle, column);
}

void Statement::Read(int column, std::int64_t& value) const
{
    value = sqlite3_column_int64(handle, column);
}

void Statement::Read(int column, float& value) const
{
    value = static_cast<float>(sqlite3_column_double(handle, column));
}

void Statement::Read(int column, double& value) const
{
    value = sqlite3_column_double(handle, column);
}

void Statement::Read(int column, Currency& value) const
{
    value = Currency::From_Units(sqlite3_column_int64(handle, column));
}

void Statement::Read(int column, QString& value) const
{
    // The text is fetched before its length, since fetching may convert the value and change its
    // byte count. NULL gives a null pointer and length 0, hence an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    value = QString::fromUtf8(text, sqlite3_column_bytes(handle, column));
}

void Statement::Read(int column, QByteArray& value) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
    value = QByteArray(bytes, sqlite3_column_bytes(handle, column));
}

void Statement::Read(int column, QDate& value) const
{
    // The first ten characters suffice, so "2024-05-01 13:45:00" reads as 2024-05-01.
    value = QDate::fromString(Get_Field_Value<QString>(column).left(10), Qt::ISODate);
}

void Statement::Read(int column, QDateTime& value) const
{
    value = QDateTime::fromString(Get_Field_Value<QString>(column), Qt::ISODate);
}

void Statement::Read(int column, SqlValue& value) const
{
    // Goes by the type of the value in this row, not the column's declaration: a date arrives as
    // text, a Currency as its whole units.
    switch (sqlite3_column_type(handle, column)) {
    case SQLITE_INTEGER:
        value = Get_Field_Value<std::int64_t>(column);
        break;
    case SQLITE_FLOAT:
        value = Get_Field_Value<double>(column);
        break;
    case SQLITE_TEXT:
        value = Get_Field_Value<QString>(column);
        break;
    case SQLITE_BLOB:
        value = Get_Field_Value<QByteArray>(column);
        break;
    default:
        value = {};
    }
}

void Statement::Fail() const
{
    throw Failure(QString::fromUtf8(sqlite3_errmsg(connection)), sqlite3_errcode(connection), sql);
}
