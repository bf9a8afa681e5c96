/*
 * Fills a list of firms and puts the ID of the chosen one into the session. Load sets it to 0
 * first, so Cancel leaves 0, which Fix_Firm takes as no choice.
 */
#include "shell/screens/frmFirmSelection.h"

#include "core/Lookups.h"
#include "platform/ui/Layout.h"

frmFirmSelection::frmFirmSelection(Session& session) : Screen(session, "Firm Selection", "Firm Selection")
{
    Column{Captioned{"Firm Name", cmbFirmName}, Row{Stretch{}, cmdEnter, cmdCancel}}.Attach_To(this);
    cmbFirmName->Set_Width(32);
    Set_Default_Button(cmdEnter);
    Set_Close_Button(cmdCancel);
    On_Click(cmdEnter, [this] {
        this->session.glFirmID = cmbFirmName->Current_ID();
        close();
    });
}

void frmFirmSelection::Load()
{
    session.glFirmID = 0;
    cmbFirmName->Fill(Load_Firms(session.Working_Database()));
    // Without a current firm Enter stays disabled, so that it cannot hand over an ID nobody chose.
    cmdEnter->setEnabled(cmbFirmName->Has_Choice());
}
