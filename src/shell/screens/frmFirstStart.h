/*
 * Declares the screen that obtains a password at the first start and holds it for the caller
 * instead of writing it to the session.
 */
#pragma once

#include "core/Passwords.h"
#include "core/screens/Screen.h"
#include "platform/ui/TextBox.h"

/// Asks for the administrator's first password.
class frmFirstStart : public Screen {
    Q_OBJECT
public:
    explicit frmFirstStart(Session& session);

    /// Empty unless confirmed.
    [[nodiscard]] const QString& Password() const { return password; }

private:
    void Confirm();

    // Both boxes share one length limit, so neither can cut off what the other accepts.
    TextBox* const txtPassword = new TextBox("txtPassword", maxCredentialLength);
    TextBox* const txtPWVerify = new TextBox("txtPWVerify", maxCredentialLength);
    Button* const cmdOK = new Button("cmdOK", "&OK");
    Button* const cmdCancel = new Button("cmdCancel", "&Cancel");
    // Set only by Confirm, after both entries have matched.
    QString password;
};
