#pragma once

#include "printing/ReportRequest.h"
#include "reports/periodic/ReportChoice.h"

/// Refills Reports_HalfYearly with three months for each employee who fits the category in any of them.
/// `openingYear` is that of the working financial year, or 0 where the installation has none.
[[nodiscard]] ReportRequest Prepare_Quarterly_TDS(Database& db, const ReportChoice& choice, int openingYear);
