#pragma once

#include "printing/ReportRequest.h"

class Session;

/// Opens the report and shows it in the viewer, in the place of any other. Throws on failure.
void Show_Report(Session& session, const ReportRequest& request);
