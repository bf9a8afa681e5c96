#pragma once

#include "commission/DataFiles.h"
#include "commission/IncentiveRows.h"

class ImportWatch;

/// The rows with the bill incentive of one billing data set added: a rate on the kilograms or a
/// percentage of the amounts of the bills that the employee prepared or sold.
[[nodiscard]] IncentiveRows Fill_Bill_SalesPerson_Incentive(IncentiveRows rows, const CommissionSet& rates,
                                                            const DataSet& billing, ImportWatch& watch,
                                                            QDate month);
