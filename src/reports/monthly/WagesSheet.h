#pragma once

#include "platform/sheet/Sheet.h"
#include "reports/monthly/MonthChoice.h"

/// Every wage row of the month, whatever the category or department. The sheet's net pay follows from
/// its own columns, so it differs from the saved one where there are other earnings or deductions.
[[nodiscard]] Sheet Fill_WagesDetails_To_Spread(Database& db, const MonthChoice& choice);
