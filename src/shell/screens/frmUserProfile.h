#pragma once

#include "core/Passwords.h"
#include "core/screens/Screen.h"
#include "database/tables/Users.h"
#include "platform/ui/Bindings.h"

/// The users, their passwords and their rights.
class frmUserProfile : public Screen {
    Q_OBJECT
public:
    explicit frmUserProfile(Session& session);

    bool May_Close() override;

private:
    void Load() override;
    void Lay_Out_Rights();
    void Show(const UserProfile& profile);
    /// Shows the stored user with this code, in the view state.
    void View(int code);
    void Step(int by, const char* atTheEnd);
    void Start_Editing(bool asNew);
    bool ValidateFields();
    void Save();
    void Delete();
    [[nodiscard]] bool Is_Administrator() const;
    [[nodiscard]] bool Keeps_Password() const;

    QGroupBox* const fraUser = Named<QGroupBox>("fraUser");
    QGroupBox* const fraRights = Named<QGroupBox>("fraRights", "This User can :");
    TextBox* const txtUserName = new TextBox("txtUserName", maxCredentialLength);
    TextBox* const txtPassword = new TextBox("txtPassword", maxCredentialLength);
    TextBox* const txtPWVerify = new TextBox("txtPWVerify", maxCredentialLength);
    MemoBox* const txtRemarks = new MemoBox("txtRemarks", 148, 2);
    Button* const cmdPrev = new Button("cmdPrev", "<", "Previous user");
    Button* const cmdNext = new Button("cmdNext", ">", "Next user");
    Button* const cmdNewSave = new Button("cmdNewSave", "&New");
    Button* const cmdEditCancel = new Button("cmdEditCancel", "&Edit");
    Button* const cmdDelete = new Button("cmdDelete", "&Delete", "Delete this user");
    Button* const cmdClose = new Button("cmdClose", "&Close", "Close window");

    Bindings<UserRights> rights;
    std::vector<int> codes;
    UserProfile stored; ///< The user last viewed.
    bool isNew = false;
    bool passwordTouched = false;
};
