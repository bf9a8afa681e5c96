#include "shell/screens/frmMonthSelection.h"

#include "core/Lookups.h"
#include "platform/ui/Layout.h"
#include "shell/WorkingFirm.h"

namespace {

constexpr int firstYear = 1998;

} // namespace

frmMonthSelection::frmMonthSelection(Session& session) : Screen(session, "Month Selection", "Month Selection")
{
    Column{Form{{"Month:", Row{Expand{cmbMonth}, Form{{"Year:", cmbYear}}}}, {lblFirmName, cmbFirmName}},
           Row{Stretch{}, cmdOK, cmdClose}}
        .Attach_To(this);
    cmbYear->Set_Width(5);
    cmbFirmName->Set_Width(32);
    Set_Close_Button(cmdClose);
    On_Click(cmdOK, [this] { Confirm(); });
}

void frmMonthSelection::Load()
{
    Database& db = session.Working_Database();
    cmbMonth->Fill(Load_Months(db));
    for (int year = firstYear; year <= session.clock.Today().year(); ++year)
        cmbYear->addItem(QString::number(year), year);
    cmbFirmName->Fill(Load_Firms(db));
    lblFirmName->setHidden(session.giFirmCount < 2);
    cmbFirmName->setHidden(session.giFirmCount < 2);

    cmbMonth->Select_ID(session.Viewed_Month().month());
    if (!cmbYear->Select_ID(session.Viewed_Month().year()))
        cmbYear->setCurrentIndex(cmbYear->count() - 1);
    cmdOK->setEnabled(cmbMonth->Has_Choice() && cmbYear->Has_Choice() &&
                      (cmbFirmName->isHidden() || cmbFirmName->Has_Choice()));
}

void frmMonthSelection::Confirm()
{
    Database& db = session.Working_Database();
    const int firmID = cmbFirmName->isHidden() ? First_Firm_ID(db) : cmbFirmName->Current_ID();
    if (!Has_Employees(db, firmID)) {
        session.glFirmID = 0;
        Refuse("Employees not present.", cmbFirmName->isHidden() ? nullptr : cmbFirmName);
        return;
    }
    session.glFirmID = firmID;
    session.Set_Viewed_Month(QDate(cmbYear->Current_ID(), cmbMonth->Current_ID(), 1));
    confirmed = true;
    close();
}
