/*
 * Prints the tax statement for a period of three months through PeriodScreen. It uses
 * Report_Button and not Return_Button, so missing wages do not stop it.
 */
#include "reports/periodic/screens/frmReport_Quarterly.h"

#include "database/tables/WorkTables.h"
#include "printing/screens/ShowReport.h"
#include "reports/periodic/QuarterlyTDS.h"

frmReport_Quarterly::frmReport_Quarterly(Session& session)
    : PeriodScreen(session, "Quarterly Reports", "Report: Quarterly", 3)
{
    Lay_Out("Firm Name:", WithoutLetterFields,
            Row{Report_Button("cmdTDS", "&TDS", [this](Button&) { Show_TDS_Report(); })});
    // Closing the window deletes all rows of halfYearlyWorkTable, so nothing to be kept may be
    // stored there.
    connect(this, &Window::Closed, this, [this] {
        Guard("Form_Unload", [this] { halfYearlyWorkTable.Delete_All(this->session.Working_Database()); });
    });
}

void frmReport_Quarterly::Show_TDS_Report()
{
    const BusyPointer busy;
    // Outside a general database the year is passed as 0, whatever glOpeningYear still holds.
    const int openingYear = session.gbGeneralDB ? session.glOpeningYear : 0;
    Show_Report(session, Prepare_Quarterly_TDS(session.Working_Database(), Current_Choice(), openingYear));
}
