#pragma once

#include "wages/RegisterRow.h"
#include "wages/WageMonth.h"

/// Sets the record's head counts, sums and PF accounts, and leaves its other members alone.
void Calculate_Month_Totals(MonthlyRecord& record, std::span<const RegisterRow> rows, const WageMonth& month);

/// Bands by net salary, although the tax itself went by the gross salary: a row can stand in another
/// band than it paid for, or in none.
[[nodiscard]] MonthlyProfTax Calculate_ProfTax_Summary(std::span<const RegisterRow> rows,
                                                       const WageMonth& month);
