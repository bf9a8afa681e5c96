#include "database/screens/frmFinancialYear_View.h"

#include "core/screens/Workspace.h"
#include "database/FinancialYears.h"
#include "database/WorkingYear.h"
#include "database/screens/Reload.h"
#include "platform/ui/Layout.h"
#include "platform/values/DateText.h"

#include <QFile>

frmFinancialYear_View::frmFinancialYear_View(Session& session) : YearScreen(session, "Financial Year-View")
{
    Column{Row{Captioned{"Year Code", lblYearCode}, Captioned{"Opening Year", lblOpeningYear},
               Captioned{"Closing Year", lblClosingYear}},
           Row{browser, Stretch{}, cmdSet, cmdClose}}
        .Attach_To(this);
    On_Click(cmdSet, [this] { Switch(); });
}

void frmFinancialYear_View::Load()
{
    browser->Set_IDs(Years_As_Stored(session.General_Database()));
    if (!browser->Move_To(session.glOpeningYear))
        browser->Move_To_Position(browser->Count() - 1);
    FillFields();
}

void frmFinancialYear_View::Show(const FinancialYear& year)
{
    lblOpeningYear->setText(Format_Date(year.OpeningDate, u"dd-MM-yyyy"));
    lblClosingYear->setText(Format_Date(year.ClosingDate, u"dd-MM-yyyy"));
    cmdSet->setEnabled(!browser->Is_Empty());
}

void frmFinancialYear_View::Switch()
{
    if (!session.workspace->Are_All_Forms_Closed() || !shown.OpeningDate.isValid())
        return;
    if (shown.OpeningYear == session.glOpeningYear) {
        prompts.Inform("You are already working in the same Financial Year.");
    } else if (!QFile::exists(Year_File_Path(session.installation.folder, shown.OpeningYear))) {
        prompts.Error(missingDatabaseText);
    } else if (prompts.Confirm_Twice("Change Financial Year?")) {
        Switch_Year(session, shown);
        prompts.Inform("Done.");
        Reload_Working_Database(session);
        close();
    }
}
