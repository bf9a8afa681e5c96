/*
 * Declares a screen with two halves: search boxes with a list of entries, and the fields of the
 * one entry that is shown or typed. shownID links the two, since it tells Save and Delete which
 * stored entry is meant.
 */
#pragma once

#include "core/screens/RecordScreen.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/Grid.h"
#include "wages/OverTimeEntries.h"

/// The working firm's overtime payments. Anybody may add one; only the administrator changes or deletes.
class frmOverTime : public RecordScreen {
    Q_OBJECT
public:
    explicit frmOverTime(Session& session);

private:
    void Load() override;
    void Start_New() override;
    void Start_Edit() override { Set_Edit_Mode(dtpEntryDate); }
    void Save() override;
    void Cancel() override { Return_To_List(); }
    void Delete() override;

    void Fill_Employees();
    void Fill_List();
    void Fill_Fields(int row);
    void ClearFields();
    [[nodiscard]] bool ValidateFields();
    void Return_To_List();

    // Copied from the session once, so the screen stays with its firm even if the session's firm
    // changes while it is open.
    const int firmID;
    int shownID = 0; ///< 0 for a new entry.
    // Covers the date, amount and remarks; the employee is set and read separately through
    // cboEmployee.
    Bindings<OverTimeEntry> fields;

    DateBox* const dtpFromDate = new DateBox("dtpFromDate", DateBox::MayBeEmpty);
    DateBox* const dtpToDate = new DateBox("dtpToDate", DateBox::MayBeEmpty);
    TextBox* const txtSearch_Name = new TextBox("txtSearch_Name", 48);
    Button* const cmdSearch = new Button("cmdSearch", {}, "Search");
    List<OverTimeLine>* const sprList;

    DateBox* const dtpEntryDate = new DateBox("dtpEntryDate");
    ComboBox* const cboEmployee = new ComboBox("cboEmployee");
    NumberBox* const txtAmount = new NumberBox("txtAmount", {.decimals = 0});
    MemoBox* const txtRemarks = new MemoBox("txtRemarks", 240, 4);
};
