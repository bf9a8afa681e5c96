/*
 * Takes a user name and a password and passes them to Log_In. An accepted login closes the screen;
 * a refused one leaves it open with a message for the box concerned, so the user can try again.
 * Login is enabled only while both boxes hold more than spaces.
 */
#include "shell/screens/frmLogin.h"

#include "platform/ui/Layout.h"
#include "shell/Login.h"

frmLogin::frmLogin(Session& session) : Screen(session, "Login", "Login")
{
    Column{Row{Picture("key", 56), Form{{"User Name:", txtUserName}, {"Password:", txtPassword}}},
           Row{Stretch{}, cmdLogin, cmdCancel}}
        .Attach_To(this);
    txtPassword->Hide_Text(u'*');
    Set_Default_Button(cmdLogin);
    Set_Close_Button(cmdCancel);

    cmdLogin->setEnabled(false);
    for (TextBox* box : {txtUserName, txtPassword}) {
        box->Set_Width(maxCredentialLength);
        connect(box, &TextBox::textChanged, this, [this] {
            cmdLogin->setEnabled(!txtUserName->Trimmed().isEmpty() && !txtPassword->Trimmed().isEmpty());
        });
    }
    On_Click(cmdLogin, [this] { Try_Login(); });
}

void frmLogin::Try_Login()
{
    // The trimmed text is put back, so what is checked is also what the boxes hold.
    txtUserName->setText(txtUserName->Trimmed());
    txtPassword->setText(txtPassword->Trimmed());
    switch (Log_In(session, txtUserName->text(), txtPassword->text())) {
    case LoginResult::UnknownUser:
        Refuse("Invalid UserName!", txtUserName);
        break;
    case LoginResult::WrongPassword:
        Refuse("Invalid Password!", txtPassword);
        break;
    case LoginResult::Accepted:
        close();
    }
}
