/*
 * Searches, adds, changes and deletes overtime entries, with a filtered list beside the fields of
 * one entry. Choosing a row reads the full entry from the database and puts its ID in shownID, on
 * which Save and Delete act. The list can be used only while viewing and the fields only while
 * editing, so the selection cannot move away from an entry that is being typed. After a save, a
 * cancel or a deletion, Return_To_List empties the fields and gives the focus back to the list.
 */
#include "wages/screens/frmOverTime.h"

#include "core/Dates.h"
#include "platform/ui/Layout.h"

namespace {

List<OverTimeLine>* Setup_Controls()
{
    using C = GridColumn<OverTimeLine>;
    const std::vector columns{
        C::Date("Date", 1000, &OverTimeLine::EntryDate, u"dd-MM-yyyy"),
        C::Text("Name", 2500, &OverTimeLine::Employee),
        C::Number("Amount", 1000, &OverTimeLine::Amount, {.padded = false}),
    };
    // Sorting is off, so the rows stay in the order in which the search returns them.
    return new List<OverTimeLine>("sprList", columns, GridView::Sorting::Off);
}

} // namespace

frmOverTime::frmOverTime(Session& session)
    : RecordScreen(session, "Over Time", "Over Time", "Save or Cancel the Entry."),
      firmID(session.glFirmID),
      sprList(Setup_Controls())
{
    auto* fraDetails = Named<QGroupBox>("fraDetails");
    auto* fraList = Named<QWidget>("fraList");
    txtSearch_Name->setToolTip("Press 'Enter' key for Search");
    cmdSearch->setIcon(Icon("search"));
    sprList->Set_Visible_Rows(14);
    Row{Column{Group{fraDetails, Form{{"Date:", dtpEntryDate},
                                      {"Employee:", cboEmployee},
                                      {"Amount:", txtAmount},
                                      {"Remarks:", txtRemarks}}},
               Row{cmdNewSave, cmdEditCancel, cmdDelete, cmdClose}, Stretch{}},
        Expand{Frame{fraList, Column{Row{Captioned{"From Date", dtpFromDate}, Captioned{"To Date", dtpToDate},
                                         Expand{Captioned{"Employee", Row{txtSearch_Name, cmdSearch}}}},
                                     Expand{sprList}}}}}
        .Attach_To(this);

    fields.Bind(dtpEntryDate, &OverTimeEntry::EntryDate);
    fields.Bind(txtAmount, &OverTimeEntry::Amount);
    fields.Bind(txtRemarks, &OverTimeEntry::Remarks);
    state.Enable_While_Editing({fraDetails});
    state.Enable_While_Viewing({fraList});

    On_Click(cmdSearch, [this] { Fill_List(); });
    connect(sprList, &GridView::Row_Chosen, this, &frmOverTime::Fill_Fields);
    connect(sprList, &GridView::Row_Activated, this, &frmOverTime::Fill_Fields);
}

void frmOverTime::Load()
{
    const QDate today = session.clock.Today();
    dtpFromDate->Set_Date(Get_First_Date(today));
    dtpToDate->Set_Date(today);
    Fill_Employees();
    // Comes after the employees are filled, so that the box starts without a choice.
    ClearFields();
    Fill_List();
}

void frmOverTime::Fill_Employees()
{
    cboEmployee->Fill(Load_OverTime_Employees(session.Working_Database(), firmID));
}

void frmOverTime::Fill_List()
{
    Guard("Fill_List", [this] {
        const BusyPointer busy;
        sprList->Set_Rows(
            Find_OverTime(session.Working_Database(), {.firmID = firmID,
                                                       .from = dtpFromDate->Date(),
                                                       .to = dtpToDate->Date(),
                                                       .namePrefix = txtSearch_Name->Trimmed()}));
    });
}

void frmOverTime::Fill_Fields(int row)
{
    // Clears first, so that a failed load does not leave the previous entry on screen with its ID.
    ClearFields();
    const bool filled = Guard("Fill_Fields", [&] {
        const OverTimeLine& line = sprList->At(row);
        const OverTimeEntry entry = Load_OverTime(session.Working_Database(), line.ID);
        shownID = entry.ID;
        fields.Show(entry);
        if (!cboEmployee->Select_ID(entry.EmployeeID)) { // He has left since.
            // The name comes from the list row. Without this item the box would have no choice,
            // and ValidateFields would refuse every edit of the entry.
            cboEmployee->addItem(line.Employee, entry.EmployeeID);
            cboEmployee->Select_ID(entry.EmployeeID);
        }
    });
    // Both a failed load and a user who is not the administrator end in the mode that offers no
    // entry to change.
    Set_View_Mode(filled && session.gbAdministrator);
}

void frmOverTime::ClearFields()
{
    shownID = 0;
    fields.Show({.EntryDate = session.clock.Today()});
    // Showing the default record also writes its amount, so the box is emptied afterwards and a
    // new entry starts blank.
    txtAmount->clear();
    cboEmployee->setCurrentIndex(-1);
}

void frmOverTime::Return_To_List()
{
    ClearFields();
    Set_View_Mode(false);
    sprList->setFocus();
}

void frmOverTime::Start_New()
{
    ClearFields();
    Set_View_Mode(false); // Nothing is left to edit, should the employees fail to load.
    Fill_Employees();
    Set_Edit_Mode(dtpEntryDate);
}

bool frmOverTime::ValidateFields()
{
    if (!cboEmployee->Has_Choice())
        return Refuse("Select Employee.", cboEmployee);
    if (txtAmount->Value() <= 0)
        return Refuse("Invalid Amount.", txtAmount);
    return true;
}

void frmOverTime::Save()
{
    // Validation runs first, so the user is asked to confirm only an entry that can be saved.
    if (!ValidateFields() || !prompts.Confirm("Save Over Time?"))
        return;
    // The ID and the employee are not bound to fields, so they are set here; Read_Into then adds
    // the date, amount and remarks.
    OverTimeEntry typed{.FirmID = firmID, .ID = shownID, .EmployeeID = cboEmployee->Current_ID()};
    fields.Read_Into(typed);
    // After a failed save the screen stays as it is, with the typed entry still in its fields for
    // another try.
    if (!Guard("SaveFields", [&] { Save_OverTime(session.Working_Database(), typed); }))
        return;
    // A changed entry keeps its place until the next search, even if it no longer meets the filter.
    if (typed.ID == 0)
        Fill_List();
    else if (const int row = sprList->Find(&OverTimeLine::ID, typed.ID); row >= 0)
        sprList->Set_Row(row, {typed.ID, typed.EntryDate, cboEmployee->currentText(), typed.Amount});
    Return_To_List();
}

void frmOverTime::Delete()
{
    if (!prompts.Confirm_Deletion("Delete Over Time?"))
        return;
    // Uses shownID, so it must run before Return_To_List, which sets it back to 0.
    Delete_OverTime(session.Working_Database(), shownID);
    Fill_List();
    Return_To_List();
}
