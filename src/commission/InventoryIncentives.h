#pragma once

#include "commission/DataFiles.h"
#include "commission/IncentiveRows.h"

class ImportWatch;

// Each gives the rows with one column filled in for the employees that the inventory product knows.

/// A rate for each unit packed, half to the one who took the order and half to the one who gave it.
[[nodiscard]] IncentiveRows Fill_Packing_Incentive(IncentiveRows rows, std::span<const PackingUnit> units,
                                                   const DataSet& inventory, ImportWatch& watch, QDate month);

/// A rate for each kilogram of output other than shortage, shared in the same way.
[[nodiscard]] IncentiveRows Fill_Processing_Incentive(IncentiveRows rows, Currency rate,
                                                      const DataSet& inventory, ImportWatch& watch,
                                                      QDate month);

/// A rate for each kilogram unloaded from the roaster.
[[nodiscard]] IncentiveRows Fill_RoastingLog_Incentive(IncentiveRows rows, Currency rate,
                                                       const DataSet& inventory, ImportWatch& watch,
                                                       QDate month);
