#pragma once

#include "platform/sql/Statement.h"

#include <QStringList>

#include <functional>
#include <memory>

class Failure;

/// A function that a connection's SQL may call, as in "ESI_Wages(W.NetSalary)". It gives the same result
/// for the same values, and throws a Failure for values it cannot take.
struct SqlFunction {
    QString name;
    int arity = 0;
    std::function<SqlValue(const SqlValues& arguments)> body;
};

/// What the engine may take, besides what it has, to open and judge a data file that came from elsewhere. The
/// schema of a payroll file is read in well under a MiB, and its check in the page cache's 32 MiB; a forged
/// schema could take gigabytes before a row of it was judged.
constexpr qint64 outsideFileMemory = qint64(64) << 20;
/// And how long it may take to build and judge that file's schema. A payroll file's takes milliseconds, the
/// engine's wait for another program's lock two seconds at most; but the engine's time to build a schema
/// grows with the square of its tables, and 200,000 tiny ones, 12 MB, kept it busy for over a minute.
constexpr int outsideFileSeconds = 5;

/// One connection to an encrypted data file. Opening derives the key and is slow, so keep it open.
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// Throws when the file is missing, is no data file or has another password. Never creates one. A file
    /// opened to be written is first put back in the rollback journal, so that nothing lives outside it.
    [[nodiscard]] static Database Open(const QString& path, const QString& password,
                                       Access access = Access::ReadWrite);
    /// The same for a file that came from elsewhere, such as a backup, which `judgeSchema` throws for unless
    /// its schema is fit to be read, and then `judgeRows`, when there is one, unless its rows are. Building
    /// and judging the schema hold the engine to outsideFileSeconds, and all of the opening to
    /// outsideFileMemory; a file that needs more is refused by name. What follows has the engine's time and
    /// memory as before.
    [[nodiscard]] static Database Open_Outside_File(const QString& path, const QString& password,
                                                    Access access,
                                                    const std::function<void(Database&)>& judgeSchema,
                                                    const std::function<void(Database&)>& judgeRows = {});
    /// A new file without tables that only its owner can read. Throws when the file exists.
    [[nodiscard]] static Database Create(const QString& path, const QString& password);
    [[nodiscard]] static Database In_Memory();

    [[nodiscard]] const QString& Path() const { return path; }

    [[nodiscard]] Statement Prepare(const QString& sql);
    /// A statement with its values bound, ready for `while (rows.Step())`.
    [[nodiscard]] Statement Query(const QString& sql, const SqlValues& values = {});
    /// Returns the number of rows that an INSERT, UPDATE or DELETE changed.
    int Execute(const QString& sql, const SqlValues& values = {});

    /// The first column of the first row; 0, false or empty when there is no row or it is NULL.
    template <class T>
    [[nodiscard]] T Value(const QString& sql, const SqlValues& values = {})
    {
        Statement rows = Query(sql, values);
        return rows.Step() ? rows.Get_Field_Value<T>(0) : T{};
    }

    /// The first column of every row.
    template <class T>
    [[nodiscard]] std::vector<T> Values(const QString& sql, const SqlValues& values = {})
    {
        std::vector<T> column;
        for (Statement rows = Query(sql, values); rows.Step();)
            column.push_back(rows.Get_Field_Value<T>(0));
        return column;
    }

    /// One record for each row, its columns read into the given members in order.
    template <class Record, class... T>
    [[nodiscard]] std::vector<Record> Records(const QString& sql, const SqlValues& values,
                                              T Record::*... members)
    {
        std::vector<Record> records;
        for (Statement rows = Query(sql, values); rows.Step();) {
            Record& record = records.emplace_back();
            rows.Read_Row(record.*members...);
        }
        return records;
    }

    /// Lets this connection's statements call the function. It replaces one of the same name and arity, which
    /// fails while a statement is running.
    void Define(const SqlFunction& function);

    struct ColumnInfo {
        QString name;
        QString type; ///< As declared, without its constraints: "CURRENCY", "TEXT".
    };
    [[nodiscard]] QStringList Table_Names();
    /// Empty when there is no such table.
    [[nodiscard]] std::vector<ColumnInfo> Columns_Of(const QString& table);

    [[nodiscard]] bool Is_In_Transaction() const;

    /// Lets the data grow to at most about `bytes`; a write beyond fails, as Is_Full() tells.
    void Limit_Size(qint64 bytes);
    [[nodiscard]] static bool Is_Full(const Failure& failure);

private:
    friend class ReadOnlyScope;

    Database(const QString& path, int flags);
    /// Connects to a file that is not empty, without reading it.
    static Database Connect(const QString& path, Access access);
    /// Tries the key, which builds the schema, and readies the connection to be used as `access` says.
    void Unlock(const QString& password, Access access);
    void Apply_Key(const QString& password);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    QString path;
};
