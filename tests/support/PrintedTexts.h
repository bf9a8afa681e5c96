#pragma once

#include "platform/report/Report.h"
#include "printing/OpenReport.h"

/// Every text of the laid-out report, page after page.
[[nodiscard]] inline QStringList Printed_Texts(Session& session, const ReportRequest& request)
{
    const auto report = Open_Report(session, request);
    QStringList texts;
    for (int page = 0; page < report->Page_Count(); ++page)
        texts += report->Texts(page);
    return texts;
}
