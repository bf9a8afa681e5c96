#pragma once

#include "platform/ui/NumberFormat.h"

#include <QColor>
#include <QDate>
#include <QIcon>
#include <QStringList>

#include <optional>
#include <variant>

/// The value of a grid cell; monostate is an empty one.
using Cell = std::variant<std::monostate, QString, Currency, QDate, bool>;

/// How a cell looks and what can be typed into it.
struct CellStyle {
    enum Kind { Text, Number, Date, Check, Choice, Button };

    Kind kind = Text;
    bool editable = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    NumberFormat number;
    QStringView datePattern = u"dd/MM/yyyy";
    int maxLength = 0;
    QStringList choices;
    QString caption; ///< On a button, or beside a check box.
    QIcon icon;
    bool bold = false;
    QColor colour; ///< Of the text, as it should look on white; it is lightened for a dark palette.

    [[nodiscard]] QString Text_Of(const Cell& cell) const;
};

template <class T>
[[nodiscard]] Cell To_Cell(const T& value)
{
    if constexpr (std::same_as<T, Cell> || std::same_as<T, QString> || std::same_as<T, QDate> ||
                  std::same_as<T, bool>)
        return value;
    else if constexpr (requires { value.has_value(); })
        return value ? To_Cell(*value) : Cell();
    else
        return To_Shown(value);
}

template <class T>
[[nodiscard]] T From_Cell(const Cell& cell)
{
    if (std::holds_alternative<std::monostate>(cell))
        return {};
    if constexpr (std::same_as<T, QString> || std::same_as<T, QDate> || std::same_as<T, bool>)
        return std::get<T>(cell);
    else if constexpr (requires(T value) { value.has_value(); })
        return From_Cell<typename T::value_type>(cell);
    else
        return From_Shown<T>(std::get<Currency>(cell));
}
