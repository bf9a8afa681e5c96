#pragma once

#include "printing/ReportRequest.h"
#include "reports/periodic/ReportChoice.h"

/// The annual return of a shop or establishment: heads, days, hours and wages. The category plays no part.
[[nodiscard]] ReportRequest Prepare_Form_U(Database& db, const ReportChoice& choice);
