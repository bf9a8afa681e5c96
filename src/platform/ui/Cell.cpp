/*
 * Turns a cell's value into text according to the type it holds; an empty or bool cell gives the
 * caption.
 */
#include "platform/ui/Cell.h"

#include "platform/values/DateText.h"

QString CellStyle::Text_Of(const Cell& cell) const
{
    if (const auto* text = std::get_if<QString>(&cell))
        return *text;
    if (const auto* value = std::get_if<Currency>(&cell))
        return number.Text_Of(*value);
    if (const auto* date = std::get_if<QDate>(&cell))
        return Format_Date(*date, datePattern);
    return caption;
}
