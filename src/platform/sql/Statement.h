#pragma once

#include "platform/sql/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

/// A prepared statement. Every failure throws, with the statement's text.
class Statement {
public:
    Statement(sqlite3* connection, const QString& sql);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    ~Statement();

    /// Binds one parameter; the first is 0.
    void Bind(int parameter, const SqlValue& value);
    /// Rewinds the statement and binds all of its parameters.
    void Bind_All(const SqlValues& values);

    /// Moves to the next row; false after the last.
    [[nodiscard]] bool Step();
    /// Runs the statement to its end and rewinds it for the next set of values.
    void Run();

    [[nodiscard]] int Column_Count() const;
    [[nodiscard]] bool Is_Null(int column) const;

    /// A column of the current row; the first is 0. NULL reads as 0, false or empty, unless T is an optional.
    template <class T>
    [[nodiscard]] T Get_Field_Value(int column) const
    {
        T value{};
        Read(column, value);
        return value;
    }

    void Read(int column, bool& value) const;
    void Read(int column, int& value) const;
    void Read(int column, std::int64_t& value) const;
    void Read(int column, float& value) const;
    void Read(int column, double& value) const;
    void Read(int column, Currency& value) const;
    void Read(int column, QString& value) const;
    void Read(int column, QByteArray& value) const;
    void Read(int column, QDate& value) const;
    void Read(int column, QDateTime& value) const;
    void Read(int column, SqlValue& value) const;
    template <class T>
    void Read(int column, std::optional<T>& value) const
    {
        value = Is_Null(column) ? std::nullopt : std::optional(Get_Field_Value<T>(column));
    }

    /// Reads the current row's columns, from the first, into the given variables.
    template <class... T>
    void Read_Row(T&... values) const
    {
        int column = 0;
        (Read(column++, values), ...);
    }

private:
    [[noreturn]] void Fail() const;

    sqlite3* connection;
    sqlite3_stmt* handle = nullptr;
    QString sql;
};
