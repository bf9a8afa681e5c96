/*
 * Opens a report and passes it to the viewer through the session's goCurrentReport slot.
 */
#include "printing/screens/ShowReport.h"

#include "core/screens/Workspace.h"
#include "printing/OpenReport.h"
#include "printing/screens/frmReport.h"

#include <QScopeGuard>

void Show_Report(Session& session, const ReportRequest& request)
{
    const BusyPointer busy;
    // Empties the slot on every way out, also when opening throws or no viewer is returned.
    const auto emptySlot = qScopeGuard([&] { session.goCurrentReport.reset(); });
    session.goCurrentReport = Open_Report(session, request);
    if (auto* viewer = session.workspace->Show<frmReport>())
        viewer->Take_Report();
}
