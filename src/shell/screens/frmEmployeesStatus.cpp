/*
 * Lets the user choose working, resigned or all employees. OK puts the chosen text itself into the
 * session, where Get_Status_Filter can compare it with the same constants; Close leaves the status
 * empty.
 */
#include "shell/screens/frmEmployeesStatus.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Layout.h"
#include "shell/PickLists.h"

frmEmployeesStatus::frmEmployeesStatus(Session& session)
    : Screen(session, "Employees Status", "Employees Status")
{
    auto* cboStatus = new ComboBox("cboStatus", {anyStatus, workingStatus, resignedStatus});
    auto* cmdOK = new Button("cmdOK", "&OK");
    auto* cmdClose = new Button("cmdClose", "&Close");
    Column{Form{{"Status:", cboStatus}}, Row{Stretch{}, cmdOK, cmdClose}}.Attach_To(this);
    cboStatus->Select_Text(workingStatus);
    Set_Close_Button(cmdClose);

    On_Click(cmdOK, [this, cboStatus] {
        if (!cboStatus->Has_Choice()) {
            Refuse("Select Status.", cboStatus);
            return;
        }
        // Written with this, because the constructor's parameter has the same name as the member.
        this->session.gsEmployeeStatus = cboStatus->currentText();
        close();
    });
}
