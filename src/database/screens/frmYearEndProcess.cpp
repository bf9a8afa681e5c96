#include "database/screens/frmYearEndProcess.h"

#include "database/FinancialYears.h"
#include "database/WorkingYear.h"
#include "database/YearEnd.h"
#include "platform/ui/Layout.h"

#include <QFile>

frmYearEndProcess::frmYearEndProcess(Session& session)
    : Screen(session, "Year End Process", "Year End Process")
{
    Column{lblYears, Row{Stretch{}, cmdRun, cmdClose}}.Attach_To(this);
    Set_Cancel_Button(cmdClose);
    On_Click(cmdClose, Typing::Discarded, [this] { Close_Now(); });
    On_Click(cmdRun, [this] {
        cmdRun->setEnabled(false);
        cmdClose->setEnabled(false);
        Guard("Run_Year_End", [this] { Run_Year_End(); });
        Close_Now();
    });
}

void frmYearEndProcess::Load()
{
    const int year = session.glOpeningYear;
    lblYears->setText(QString("Carries the firms, employees, rates, users and advances\nof %1-%2 into %2-%3.")
                          .arg(year)
                          .arg(year + 1)
                          .arg(year + 2));
}

void frmYearEndProcess::Run_Year_End()
{
    const int nextYear = session.glOpeningYear + 1;
    if (!Find_Year(session.General_Database(), nextYear)) {
        prompts.Error("Create Next Financial Year.");
        return;
    }
    const QString path = Year_File_Path(session.installation.folder, nextYear);
    if (!QFile::exists(path)) {
        prompts.Error(missingDatabaseText);
        return;
    }
    if (!prompts.Confirm("Proceed the Year End Process?") ||
        !prompts.Confirm_Twice("You will loose all details present in next year database.\r\n"
                               " Do you want to continue the Year End process?"))
        return;

    const bool carried = Guard("Run_Year_End", [&] {
        const BusyPointer busy;
        Database next = Database::Open(path, session.installation.databasePassword);
        Update_Masters(session.Working_Database(), next);
    });
    if (carried)
        prompts.Inform("Year End Process Completed successfully.");
    else
        prompts.Error("Year End Process Aborted.");
}
