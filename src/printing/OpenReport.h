#pragma once

#include "core/Session.h"
#include "platform/report/Report.h"
#include "platform/report/ReportLimits.h"
#include "printing/ReportRequest.h"

/// Reads the template and the rows, and lays the pages out. Nothing that changes later shows in the report.
[[nodiscard]] std::shared_ptr<Report> Open_Report(Session& session, const ReportRequest& request,
                                                  const ReportLimits& limits = {});
