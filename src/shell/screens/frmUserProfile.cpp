#include "shell/screens/frmUserProfile.h"

#include "core/StoredText.h"
#include "platform/ui/Layout.h"
#include "platform/values/Text.h"
#include "shell/Users.h"

#include <QApplication>
#include <QGridLayout>

namespace {

struct RightBox {
    const char* name;
    const char* caption;
    bool UserRights::*right;
};

constexpr std::array<RightBox, 17> rightBoxes{{
    {"chkFirmDetails", "Firm Details", &UserRights::FirmDetails},
    {"chkEmployeeDetails", "Employee Details", &UserRights::EmployeeDetails},
    {"chkContribution", "Contribution", &UserRights::Contribution},
    {"chkAllowance", "Allowance", &UserRights::Allowance},
    {"chkAdvDeduction", "Advance Deduction", &UserRights::AdvDeduction},
    {"chkAdvPayment", "Advance Payment", &UserRights::AdvPayment},
    {"chkAdvReceipts", "Advance Receipts", &UserRights::AdvReceipts},
    {"chkLeaveDays", "Leave Days", &UserRights::LeaveDays},
    {"chkWagesRegister", "Wages Register", &UserRights::WagesRegister},
    {"chkWageInfo", "Employee Wage Info.", &UserRights::WageInfo},
    {"chkRemiDate", "Remittance Date", &UserRights::RemiDate},
    {"chkContriInfo", "Employer Contribution Info.", &UserRights::ContriInfo},
    {"chkReports", "Reports", &UserRights::Reports},
    {"chkViewLog", "View Activity Log", &UserRights::ViewLog},
    {"chkClearLog", "Clear Activity Log", &UserRights::ClearLog},
    {"chkBackUp", "BackUp", &UserRights::Backup},
    {"chkRestore", "Restore", &UserRights::Restore},
}};

constexpr int rightsPerColumn = 9;

} // namespace

frmUserProfile::frmUserProfile(Session& session) : Screen(session, "User Profile", "User Profile")
{
    Lay_Out_Rights();
    Column{Group{fraUser, Form{{"UserName:", txtUserName},
                               {"Password:", txtPassword},
                               {"Retype Password:", txtPWVerify},
                               {"Remarks:", txtRemarks}}},
           fraRights, Row{cmdPrev, cmdNext, Stretch{}, cmdNewSave, cmdEditCancel, cmdDelete, cmdClose}}
        .Attach_To(this);
    for (Button* button : {cmdPrev, cmdNext})
        button->setFixedWidth(Width_Of(this, 4));
    for (TextBox* box : {txtPassword, txtPWVerify}) {
        box->Hide_Text(u'#');
        connect(box, &TextBox::textEdited, this, [this] { passwordTouched = true; });
    }

    connect(qApp, &QApplication::focusChanged, txtRemarks, [this](QWidget* /*left*/, QWidget* entered) {
        if (entered == txtRemarks)
            txtRemarks->selectAll();
    });

    state.Swap_Caption(cmdNewSave, "&New", "&Save");
    state.Swap_Caption(cmdEditCancel, "&Edit", "&Cancel");
    state.Enable_While_Editing({fraUser, fraRights});
    state.Enable_While_Viewing({cmdPrev, cmdNext, cmdDelete, cmdClose});
    Set_Close_Button(cmdClose);
    Set_Pending_Edit_Check({.ending = "", .bringForward = false});

    On_Click(cmdPrev, [this] { Step(-1, "First User"); });
    On_Click(cmdNext, [this] { Step(1, "Last User"); });
    On_Click(cmdNewSave, [this] { state.Is_Editing() ? Save() : Start_Editing(true); });
    On_Click(cmdEditCancel, Typing::Discarded,
             [this] { state.Is_Editing() ? View(stored.UserCode) : Start_Editing(false); });
    On_Click(cmdDelete, [this] { Delete(); });
}

void frmUserProfile::Lay_Out_Rights()
{
    auto* grid = new QGridLayout(fraRights);
    int position = 0;
    for (const RightBox& box : rightBoxes) {
        auto* check = Named<QCheckBox>(box.name, box.caption);
        rights.Bind(check, box.right);
        grid->addWidget(check, position % rightsPerColumn, position / rightsPerColumn);
        ++position;
    }
}

bool frmUserProfile::May_Close()
{
    if (state.Is_Editing())
        prompts.Inform("Please Save or Cancel the changes");
    return !state.Is_Editing();
}

void frmUserProfile::Load()
{
    codes = Load_User_Codes(session.Working_Database());
    View(codes.empty() ? 0 : codes.front());
}

bool frmUserProfile::Is_Administrator() const
{
    return Is_Same_Text(txtUserName->text(), session.installation.administratorName);
}

bool frmUserProfile::Keeps_Password() const
{
    return !isNew && !passwordTouched;
}

void frmUserProfile::Show(const UserProfile& profile)
{
    txtUserName->setText(Proper_Case(Decode_Text(profile.UserName)));
    // A stored password cannot be shown; the boxes only say that there is one.
    for (TextBox* box : {txtPassword, txtPWVerify}) {
        box->clear();
        box->setPlaceholderText(profile.Password.isEmpty() ? "" : "########");
    }
    passwordTouched = false;
    txtRemarks->setPlainText(profile.Remarks);
    rights.Show(profile.rights);
}

void frmUserProfile::View(int code)
{
    stored = Load_User(session.Working_Database(), code);
    Show(stored);
    state.Set_Editing(false);
    cmdDelete->setEnabled(!Is_Administrator());
}

void frmUserProfile::Step(int by, const char* atTheEnd)
{
    const auto position = std::ranges::find(codes, stored.UserCode) - codes.begin() + by;
    if (position < 0 || position >= std::ssize(codes))
        prompts.Inform(atTheEnd);
    else
        View(codes[position]);
}

void frmUserProfile::Start_Editing(bool asNew)
{
    isNew = asNew;
    if (isNew)
        Show({});
    state.Set_Editing(true);
    txtUserName->setEnabled(isNew);
    fraRights->setEnabled(!Is_Administrator());
    (isNew ? txtUserName : txtPassword)->setFocus();
}

bool frmUserProfile::ValidateFields()
{
    for (TextBox* box : {txtUserName, txtPassword, txtPWVerify})
        box->setText(box->Trimmed());
    if (txtUserName->text().isEmpty())
        return Refuse("User Name should not be Empty", txtUserName);
    if (isNew && Find_User(session.Working_Database(), txtUserName->text()))
        return Refuse("User Name already Exist", txtUserName);
    if (Keeps_Password())
        return true;
    if (txtPassword->text().isEmpty())
        return Refuse("Password should not be Empty", txtPassword);
    if (txtPassword->text() != txtPWVerify->text())
        return Refuse("Retyped password does not match\r\nTry again", txtPassword);
    return true;
}

void frmUserProfile::Save()
{
    if (!ValidateFields() || !prompts.Confirm("Save Changes?"))
        return;
    UserProfile user = stored;
    user.Remarks = txtRemarks->toPlainText();
    rights.Read_Into(user.rights);

    Database& db = session.Working_Database();
    if (isNew)
        user.UserCode = codes.emplace_back(Add_User(db, user, txtUserName->text(), txtPassword->text()));
    else
        Update_User(db, user, Keeps_Password() ? std::nullopt : std::optional(txtPassword->text()));
    View(user.UserCode);
}

void frmUserProfile::Delete()
{
    if (!prompts.Confirm("Delete this User ?"))
        return;
    Delete_User(session.Working_Database(), stored.UserCode);
    const auto next = codes.erase(std::ranges::find(codes, stored.UserCode));
    if (codes.empty())
        close();
    else
        View(next == codes.end() ? codes.back() : *next);
}
