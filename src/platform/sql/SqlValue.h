#pragma once

#include "platform/values/Currency.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

/// A value in the form in which it is stored. An empty date, blob or optional is NULL; a text never is.
class SqlValue {
public:
    using Stored = std::variant<std::monostate, std::int64_t, double, QString, QByteArray>;

    SqlValue() = default;
    template <std::integral Whole>
    SqlValue(Whole value) : stored(static_cast<std::int64_t>(value))
    {
    }
    SqlValue(double value) : stored(value) {}
    SqlValue(Currency value) : stored(value.Units()) {}
    SqlValue(const char* text) : stored(QString(text)) {}
    SqlValue(const QString& text) : stored(text) {}
    SqlValue(const QByteArray& blob);
    SqlValue(QDate date);
    SqlValue(const QDateTime& moment);
    template <class T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue())
    {
    }

    friend bool operator==(const SqlValue&, const SqlValue&) = default;

    Stored stored;
};

/// The values for a statement's question marks, in order.
using SqlValues = std::vector<SqlValue>;

/// The pattern for `LIKE ? ESCAPE '\'` that matches what begins with `text`, taken literally.
[[nodiscard]] QString Like_Prefix(QString text);

/// A table or column name, quoted for use in a statement.
[[nodiscard]] QString Quote_Name(QString name);
