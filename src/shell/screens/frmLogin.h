#pragma once

#include "core/Passwords.h"
#include "core/screens/Screen.h"
#include "platform/ui/TextBox.h"

/// Leaves the user in the session, or nobody when it is cancelled.
class frmLogin : public Screen {
    Q_OBJECT
public:
    explicit frmLogin(Session& session);

private:
    void Try_Login();

    TextBox* const txtUserName = new TextBox("txtUserName", maxCredentialLength);
    TextBox* const txtPassword = new TextBox("txtPassword", maxCredentialLength);
    Button* const cmdLogin = new Button("cmdLogin", "Login");
    Button* const cmdCancel = new Button("cmdCancel", "Cancel");
};
