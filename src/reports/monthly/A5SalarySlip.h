#pragma once

#include "reports/monthly/MonthChoice.h"

/// Refills the ledger work table with the lines of the A5 slips: for each employee one line, and more
/// for a bag-sale commission. Category and department do not apply. False when there is no wage row.
[[nodiscard]] bool Update_Salary_Slip_ZHQ(Database& db, const MonthChoice& choice, QDate today);
