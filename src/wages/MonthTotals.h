#pragma once

#include "wages/RegisterRow.h"
#include "wages/WageMonth.h"

/// Sets the record's head counts, sums and PF accounts, and leaves its other members alone.
void Calculate_Month_Totals(MonthlyRecord& record, std::span<const RegisterRow> rows, const WageMonth& month);

/// Bands each liable row that paid its tax by the salary that decided it, with the tax that was taken from
/// it. The rates are those of the month's setting.
[[nodiscard]] MonthlyProfTax Calculate_ProfTax_Summary(std::span<const RegisterRow> rows,
                                                       const WageMonth& month);
