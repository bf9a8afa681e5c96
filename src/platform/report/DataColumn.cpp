/*
 * Turns a report value into the form its column stores; amounts stay money only in Money columns.
 */
#include "platform/report/DataColumn.h"

SqlValue To_Stored(const ReportValue& value, DataColumn::Type type)
{
    const auto* number = std::get_if<Currency>(&value);
    if (!number || type == DataColumn::Money)
        return std::visit([](const auto& held) { return SqlValue(held); }, value);
    // A whole amount such as 5 goes through Rupees(), 5.25 through To_Double().
    return *number == number->Rupees() ? SqlValue(number->Rupees()) : SqlValue(number->To_Double());
}
