#include "shell/screens/frmPassword.h"

#include "platform/ui/Layout.h"
#include "platform/ui/TextBox.h"

frmPassword::frmPassword(Session& session) : Screen(session, "Error", "Password")
{
    auto* txtPassword = new TextBox("txtPassword", 48);
    auto* cmdOK = new Button("cmdOK", "&OK");
    auto* cmdClose = new Button("cmdClose", "&Close");
    Column{Form{{"Error:", txtPassword}}, Row{Stretch{}, cmdOK, cmdClose}}.Attach_To(this);
    txtPassword->Hide_Text(u'*');
    txtPassword->Set_Width(24);
    Set_Default_Button(cmdOK);
    Set_Close_Button(cmdClose);

    cmdOK->setEnabled(false);
    connect(txtPassword, &TextBox::textChanged, this,
            [=] { cmdOK->setEnabled(!txtPassword->Trimmed().isEmpty()); });
    On_Click(cmdOK, [this, txtPassword] {
        gsEnteredPassword = txtPassword->Trimmed();
        close();
    });
}
