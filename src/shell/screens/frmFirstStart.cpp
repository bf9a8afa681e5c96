/*
 * Asks twice for the first password and keeps it only if both entries agree. The caller reads it
 * with Password() after the screen has closed; an empty one means cancelled.
 */
#include "shell/screens/frmFirstStart.h"

#include "platform/ui/Layout.h"

frmFirstStart::frmFirstStart(Session& session) : Screen(session, "First Start", "First Start")
{
    auto* welcome =
        new QLabel(QString("Kel-Vora will keep its data in\n%1\n\nChoose a password for the user %2.")
                       .arg(session.Path_Of("Data"), session.installation.administratorName));
    // The text contains a folder path, which must be shown as it is and not be read as markup.
    welcome->setTextFormat(Qt::PlainText);
    Column{Row{Picture("key", 56), Expand{welcome}},
           Form{{"Password:", txtPassword}, {"Retype Password:", txtPWVerify}},
           Row{Stretch{}, cmdOK, cmdCancel}}
        .Attach_To(this);
    txtPassword->Hide_Text(u'*');
    txtPWVerify->Hide_Text(u'*');
    Set_Default_Button(cmdOK);
    Set_Close_Button(cmdCancel);

    cmdOK->setEnabled(false);
    // Watching the retyped box is enough: while it is blank nothing can be confirmed, and as both
    // must agree, the password kept is not blank either.
    connect(txtPWVerify, &TextBox::textChanged, this,
            [this] { cmdOK->setEnabled(!txtPWVerify->Trimmed().isEmpty()); });
    On_Click(cmdOK, [this] { Confirm(); });
}

void frmFirstStart::Confirm()
{
    // Surrounding spaces do not count: "abc " and "abc" agree, and "abc" is kept.
    if (txtPassword->Trimmed() != txtPWVerify->Trimmed()) {
        txtPWVerify->clear();
        Refuse("The two passwords differ.", txtPassword);
        return;
    }
    password = txtPassword->Trimmed();
    close();
}
