#pragma once

#include "core/screens/RecordScreen.h"
#include "database/tables/Employees.h"
#include "platform/ui/Grid.h"
#include "platform/ui/NumberBox.h"

/// The departments or the designations that the employee window offers. Each kind has its own window.
class frmMaster : public RecordScreen {
    Q_OBJECT
public:
    /// `kind` is the literal "Department" or "Designation".
    frmMaster(Session& session, const char* kind);

private:
    static constexpr int maxNameLength = 48;

    void Load() override { Fill_List(); }
    void Start_New() override;
    void Start_Edit() override { Set_Edit_Mode(txtName); }
    void Save() override;
    void Cancel() override { Return_To_List(); }
    void Delete() override;

    void Fill_List();
    void Fill_Fields(int row);
    void ClearFields();
    [[nodiscard]] bool ValidateFields(const Master& typed);
    void Return_To_List();

    const QString FormName;
    int shownID = 0; ///< 0 for a new entry.

    TextBox* const txtName = new TextBox("txtName", maxNameLength);
    NumberBox* const txtOrderingNo = new NumberBox("txtOrderingNo", {.decimals = 0, .maximum = 99});
    TextBox* const txtSearch_Name = new TextBox("txtSearch_Name", maxNameLength);
    Button* const cmdSearch = new Button("cmdSearch", {}, "Search");
    List<Master>* const sprList;
};

/// Brings the window of that kind to the front, opening it if need be.
void Show_Master(Session& session, const char* kind);
