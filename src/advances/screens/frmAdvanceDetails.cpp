/*
 * Lists one employee's advances of one type and lets the user add, change and delete them. Load
 * takes the type and firm from the session, and choosing an employee then fills the list and the
 * balance. Choosing a row copies it into the boxes and sets entryID, by which saving later tells a
 * changed row from a new one, where it is 0. After a save or a deletion only the affected row of
 * the list is touched, unless the table turns out to have changed elsewhere; then the whole list
 * is read again.
 */
#include "advances/screens/frmAdvanceDetails.h"

#include "advances/AdvanceEntries.h"
#include "core/Lookups.h"
#include "core/screens/Workspace.h"
#include "platform/ui/Layout.h"

List<frmAdvanceDetails::ListedAdvance>* frmAdvanceDetails::Setup_List_Columns()
{
    using C = GridColumn<ListedAdvance>;
    // A row just saved shows the instalment box, which the receipts screen hides and leaves empty.
    const auto instalment = [](const ListedAdvance& row) -> std::optional<Currency> {
        // An empty value leaves the cell blank, where 0 would be shown as an amount.
        if (row.asTyped && !Is_Payment(row))
            return std::nullopt;
        return row.MonthlyDeductDemand;
    };
    const std::vector columns{
        C::Date("Date", 1500, &AdvanceEntry::EntryDate),
        C::Number("Amount", 1500, &AdvanceEntry::Amount),
        C::Number("Monthly Deduction", 1500, instalment),
    };
    // Without sorting, rows stay in the order in which Load_Advances gives them, and a newly saved
    // one stands last whatever its date.
    auto* list = new List<ListedAdvance>("lvwTrans", columns, GridView::Sorting::Off);
    // Rows read from the table get their own date pattern and unpadded amounts, while rows just
    // saved keep the formats of the columns.
    list->Set_Row_Style([](const ListedAdvance& row, CellStyle& style) {
        if (row.asTyped)
            return;
        style.datePattern = u"dd-MM-yyyy";
        style.number = {.decimals = Currency::places, .padded = false};
    });
    return list;
}

frmAdvanceDetails::frmAdvanceDetails(Session& session)
    : Screen(session, "Advance Amount Details", "Advance Amount Details")
{
    cmbEmployeeName->Set_Width(28);
    Column{
        Form{{"Employee Name:", cmbEmployeeName}, {"Balance:", Row{lblBalance, Stretch{}}}},
        Group{framain, Row{Captioned{"Date", dtpEntryDate}, Captioned{" Amount", txtAmount},
                           Captioned{"Monthly Deduction", Row{txtMonthlyDeduction, lblMonthlyDeductions}}}},
        Expand{lvwTrans},
        Row{Stretch{}, cmdNewSave, cmdEditCancel, cmdDelete, cmdClose},
    }
        .Attach_To(this);

    state.Swap_Caption(cmdNewSave, "&New", "&Save");
    state.Swap_Caption(cmdEditCancel, "&Edit", "&Cancel");
    state.Enable_While_Editing({framain});
    state.Enable_While_Viewing({cmbEmployeeName, lvwTrans, cmdClose});
    Set_Close_Button(cmdClose);

    // The activated signal comes from the user's choice and not from setCurrentIndex, which is why
    // Load calls Choose_Employee itself.
    connect(cmbEmployeeName, &QComboBox::activated, this,
            [this] { Guard("cmbEmployeeName_Click", [this] { Choose_Employee(); }); });
    connect(lvwTrans, &GridView::Row_Chosen, this, &frmAdvanceDetails::Show_Row);
    On_Click(cmdNewSave, [this] { state.Is_Editing() ? Save() : Begin_New(); });
    On_Click(cmdEditCancel, Typing::Discarded, [this] { state.Is_Editing() ? Cancel() : Set_Edit_Mode(); });
    On_Click(cmdDelete, [this] { Delete(); });
}

void frmAdvanceDetails::Show(Session& session)
{
    if (auto* form = session.workspace->Show<frmAdvanceDetails>())
        form->Follow_Session();
}

void frmAdvanceDetails::Follow_Session()
{
    // May_Close is asked only when type or firm differ, so coming back to an unchanged window does
    // not disturb an entry being typed. If it refuses, the window stays with its old type and
    // firm.
    if ((type != session.gsAdvanceType || firmID != session.glFirmID) && May_Close())
        Guard("Form_Load", [this] { Load(); });
}

bool frmAdvanceDetails::May_Close()
{
    return !state.Is_Editing() || Refuse("Save or Cancel the Changes", cmdNewSave);
}

void frmAdvanceDetails::Load()
{
    // Filled before firmID and type are taken over: if this throws, they keep their former values,
    // and the next Follow_Session still sees a difference and loads again.
    Fill_Employee_List();
    firmID = session.glFirmID;
    type = session.gsAdvanceType;
    setWindowTitle(type);
    // Payments have a box to type the instalment in, receipts a label in the same place; one of
    // the two is hidden.
    txtMonthlyDeduction->setHidden(type == advanceReceipts);
    lblMonthlyDeductions->setHidden(type != advanceReceipts);
    Choose_Employee();
}

void frmAdvanceDetails::Fill_Employee_List()
{
    cmbEmployeeName->Fill(
        Load_ComboValues_With_ItemData(session.Working_Database(), "Employees", session.glFirmID));
    // With nobody chosen, the Choose_Employee call in Load stops after clearing the window.
    cmbEmployeeName->setCurrentIndex(-1);
}

void frmAdvanceDetails::Choose_Employee()
{
    ClearFields();
    lblBalance->clear();
    lvwTrans->Set_Rows({});
    Set_View_Mode();
    cmdNewSave->setEnabled(false); // An entry is checked against the balance, which is not known yet.
    if (!cmbEmployeeName->Has_Choice())
        return;
    Fill_Advance_List();
    Show_Balance();
    // Reached only when both the list and the balance have been read, so New stays disabled if
    // either throws.
    cmdNewSave->setEnabled(true);
}

void frmAdvanceDetails::Fill_Advance_List()
{
    std::vector<ListedAdvance> rows;
    for (const AdvanceEntry& entry :
         Load_Advances(session.Working_Database(), cmbEmployeeName->Current_ID(), type))
        rows.push_back({entry});
    lvwTrans->Set_Rows(std::move(rows));
}

void frmAdvanceDetails::Update_Advance_List(const AdvanceEntry& saved)
{
    // Here entryID still tells how the entry began: it is 0 for a new one, although saved.ID
    // already holds the ID it was given.
    if (entryID == 0)
        lvwTrans->Append({saved, true});
    else
        lvwTrans->Set_Row(lvwTrans->Find(&AdvanceEntry::ID, saved.ID), {saved, true});
}

void frmAdvanceDetails::Show_Balance()
{
    // Kept as well as shown, because ValidateFields checks the next entry against it.
    balance = Get_Employee_Advnace_Balance(session.Working_Database(), cmbEmployeeName->Current_ID());
    lblBalance->Set_Value(balance);
}

void frmAdvanceDetails::Show_Row(int row)
{
    const AdvanceEntry& entry = lvwTrans->At(row);
    // Edit and Delete work on this ID. The boxes only display the row for now, since their frame
    // is enabled only while editing.
    entryID = entry.ID;
    dtpEntryDate->Set_Date(entry.EntryDate);
    txtAmount->Set_Value(entry.Amount);
    if (Is_Payment(entry))
        txtMonthlyDeduction->Set_Value(entry.MonthlyDeductDemand);
    else
        lblMonthlyDeductions->setText(Format_Plain(entry.MonthlyDeductDemand));
    cmdEditCancel->setEnabled(true);
    cmdDelete->setEnabled(true);
}

void frmAdvanceDetails::ClearFields()
{
    // Makes the next save add a row instead of rewriting the one last shown.
    entryID = 0;
    dtpEntryDate->Set_Date(session.clock.Today());
    txtAmount->clear();
    txtMonthlyDeduction->clear();
    lblMonthlyDeductions->clear();
}

void frmAdvanceDetails::Set_View_Mode()
{
    state.Set_Editing(false);
    // No row is chosen in view mode at first, so Edit and Delete stay disabled until Show_Row
    // enables them.
    lvwTrans->Set_Current(-1);
    cmdEditCancel->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void frmAdvanceDetails::Set_Edit_Mode()
{
    state.Set_Editing(true);
    // This button now cancels, so it must work for a new entry too, where no row was chosen and it
    // was disabled.
    cmdEditCancel->setEnabled(true);
    cmdDelete->setEnabled(false);
    txtAmount->setFocus();
}

void frmAdvanceDetails::Begin_New()
{
    ClearFields();
    Set_Edit_Mode();
}

void frmAdvanceDetails::Cancel()
{
    Set_View_Mode();
    ClearFields();
    Show_Balance();
}

AdvanceEntry frmAdvanceDetails::Read_Fields() const
{
    // Both dates come from the one box, so the ledger, which goes by DeductionDate, places the
    // entry on the day typed here. The time is that of the reading, so saving an old row again
    // gives it a new time.
    return {.ID = entryID,
            .EmployeeID = cmbEmployeeName->Current_ID(),
            .EntryDate = dtpEntryDate->Date(),
            .DeductionDate = dtpEntryDate->Date(),
            .EntryTime = session.clock.Now().time().toString(Qt::ISODate),
            .Type = type,
            .Amount = txtAmount->Value(),
            .MonthlyDeductDemand = txtMonthlyDeduction->Value()};
}

bool frmAdvanceDetails::ValidateFields()
{
    switch (Check_Advance(Read_Fields(), balance)) {
    case AdvanceFault::NoAmount:
        return Refuse("Invalid Advance Amount", txtAmount);
    case AdvanceFault::NoInstalment:
        return Refuse("Invalid Monthly Dedution", txtMonthlyDeduction);
    case AdvanceFault::InstalmentAboveDebt:
        // The focus goes to a box the user can correct; for receipts the instalment box is hidden,
        // which leaves the amount.
        return Refuse("Monthly deduction must be Less or Equal to the\r\n"
                      " Sum of Balance Amount AND Current Advance Amount",
                      txtMonthlyDeduction->isHidden() ? txtAmount : txtMonthlyDeduction);
    case AdvanceFault::None:
        break;
    }
    return true;
}

void frmAdvanceDetails::SaveFields()
{
    // Save_Advance may write a new ID into this copy, while entryID keeps its value for the
    // decision below.
    AdvanceEntry entry = Read_Fields();
    const bool rewritten = Save_Advance(session.Working_Database(), entry);
    Set_View_Mode();
    // Another window has changed the table if the edited row was gone, or a listed ID was free again.
    const bool wasListed = lvwTrans->Find(&AdvanceEntry::ID, entry.ID) >= 0;
    // If a new entry is given ID 12 while a row 12 is still listed, that row is out of date and
    // the list is read again; otherwise the entry is appended. An edited row 12 is replaced in
    // place if it was rewritten; if not, it was added under another ID, and the list is read
    // again.
    if (entryID == 0 ? wasListed : !rewritten)
        Fill_Advance_List();
    else
        Update_Advance_List(entry);
    Show_Balance();
}

void frmAdvanceDetails::Save()
{
    // Validation comes first, so the user is not asked to confirm an entry that is then refused.
    if (ValidateFields() && prompts.Confirm("Do you want save the Advance Details ? "))
        Guard("SaveFields", [this] { SaveFields(); });
}

void frmAdvanceDetails::Delete()
{
    if (!prompts.Confirm("Do you want Delete the Advance Details ? "))
        return;
    // Delete is enabled only by Show_Row, so entryID belongs to a listed row. The listed entry is
    // passed on, not the boxes, as it holds the employee and type that identify the row.
    const int row = lvwTrans->Find(&AdvanceEntry::ID, entryID);
    if (Delete_Advance(session.Working_Database(), lvwTrans->At(row)))
        lvwTrans->Remove(row);
    else
        Fill_Advance_List();
    // Used here for its effect: it empties the boxes, resets entryID and the buttons, and reads
    // the balance again, which the deletion has changed.
    Cancel();
}
