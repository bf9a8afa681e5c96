#pragma once

#include "reports/monthly/MonthChoice.h"

// The register of wages names allowances in a line of text: "Night-150 : Washing-62.5".

/// Refills the ledger work table with that line for every employee who has an allowance in the month.
void Update_Allowance_Details(Database& db, const MonthChoice& choice);
/// The totals of the whole firm, whatever the category or department.
[[nodiscard]] QString Get_AllowanceDetails(Database& db, const MonthChoice& choice);
