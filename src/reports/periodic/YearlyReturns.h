/*
 * Each function turns a choice into the request for one paper, and showing it is left to the
 * caller.
 */
#pragma once

#include "printing/ReportRequest.h"
#include "reports/periodic/ReportChoice.h"

// The provident fund's yearly returns.

[[nodiscard]] ReportRequest Prepare_Year_Letter(Database& db, const ReportChoice& choice);
[[nodiscard]] ReportRequest Prepare_Year_Form12A(Database& db, const ReportChoice& choice);
// The category goes by the employee's present flags.
[[nodiscard]] ReportRequest Prepare_Form3A_1(Database& db, const ReportChoice& choice);
// The category goes by each month's deductions.
[[nodiscard]] ReportRequest Prepare_Form3A_2(Database& db, const ReportChoice& choice);
/// Also empties Reports_HalfYearly.
[[nodiscard]] ReportRequest Prepare_Form6A_1(Database& db, const ReportChoice& choice);
// The category plays no part.
[[nodiscard]] ReportRequest Prepare_Form6A_2(Database& db, const ReportChoice& choice);
