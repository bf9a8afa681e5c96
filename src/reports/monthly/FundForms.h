#pragma once

#include "reports/monthly/MonthChoice.h"

// The provident fund's forms are filled in one digit a box. Each has a work table of one row.

void Update_Challan_Details(Database& db, const MonthChoice& choice);
/// `rateInForce` counts only for a month that has no rate saved with it.
void Update_Form12A_Details(Database& db, const MonthChoice& choice, float rateInForce);
