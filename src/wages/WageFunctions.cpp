/*
 * Lends the calculation's ESI rule to SQL: the four stored columns of a wage row are turned back
 * into a partly filled WageRow, which goes to Get_ESI_Wages with the client.
 */
#include "wages/WageFunctions.h"

#include "platform/values/Failure.h"
#include "wages/Calculation.h"

namespace {

/// As a wage row's column holds it; NULL counts as 0.
std::int64_t Stored_Number(const SqlValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value.stored))
        return *number;
    if (std::holds_alternative<std::monostate>(value.stored))
        return 0;
    throw Failure("ESI_Wages takes the stored columns of a wage row");
}

} // namespace

SqlFunction ESI_Wages_Function(const Client& client)
{
    // The columns are read by position, so they must keep the order of esiWagesOfRow. The client
    // is captured by copy because the function outlives this call.
    return {"ESI_Wages", 4, [client](const SqlValues& columns) {
                WageRow row;
                row.InsuranceApplicable = Stored_Number(columns[0]) != 0;
                row.NetSalary = Currency::From_Units(Stored_Number(columns[1]));
                row.HRA = Currency::From_Units(Stored_Number(columns[2]));
                row.GrossSalary = Currency::From_Units(Stored_Number(columns[3]));
                return SqlValue(Get_ESI_Wages(row, client));
            }};
}
