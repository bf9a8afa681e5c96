#pragma once

#include "core/Client.h"
#include "printing/ReportRequest.h"
#include "reports/periodic/ReportChoice.h"

// The half-yearly returns of the Employees' State Insurance. Their wages are what the ESI was charged on, by
// the client's rule.

[[nodiscard]] ReportRequest Prepare_HalfYear_Letter(Database& db, const ReportChoice& choice);
[[nodiscard]] ReportRequest Prepare_Form6_1(Database& db, const ReportChoice& choice, const Client& client);
/// Refills Reports_HalfYearly with each employee's sums over the months that fit the category.
[[nodiscard]] ReportRequest Prepare_Form6_2(Database& db, const ReportChoice& choice, const Client& client);
/// Refills Form7 with all six months of each employee who fits the category in any of them.
[[nodiscard]] ReportRequest Prepare_Form7(Database& db, const ReportChoice& choice, const Client& client);
