#pragma once

#include "printing/ReportRequest.h"
#include "reports/periodic/ReportChoice.h"

// One employee's papers over any range of months. They cover only what the chosen firm paid.

/// The firms that have a name, in the order of their stored names.
[[nodiscard]] std::vector<Choice> Load_Firms_By_Name(Database& db);
/// By name. Those who were transferred count as resigned.
[[nodiscard]] std::vector<Choice> Load_Firm_Employees(Database& db, int firmID, bool includeResigned);

[[nodiscard]] ReportRequest Prepare_Period_SalarySlip(const ReportChoice& choice, int employeeID);
/// Refills Reports_HalfYearly with the months in which the employee was paid.
[[nodiscard]] ReportRequest Prepare_Period_TDS(Database& db, const ReportChoice& choice, int employeeID);
