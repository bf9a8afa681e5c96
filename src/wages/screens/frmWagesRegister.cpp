/*
 * Edits one month's wage register in memory, with the rows in lvwWorkers and a working copy of one
 * row in detail. Load takes the saved rows or, if there are none, creates new ones. Typing changes
 * only detail; Save puts it back into the list, and Save and Delete then refresh the totals from
 * the list. Begin_Edit and End_Edit switch between typing and viewing and keep the month from
 * being updated in between. Update_Month writes the list and the month details to the database
 * together, and Delete_Saved_Month removes the stored month.
 */
#include "wages/screens/frmWagesRegister.h"

#include "core/Lookups.h"
#include "core/screens/Export.h"
#include "platform/ui/Keys.h"
#include "platform/values/DateText.h"
#include "shell/screens/frmList.h"
#include "wages/NewRegister.h"
#include "wages/SavedMonth.h"
#include "wages/screens/RegisterColumns.h"

frmWagesRegister::frmWagesRegister(Session& session)
    : RecordScreen(session, "Register of Wages", wagesRegisterLabel, "Save or Cancel the Employee Record"),
      lvwWorkers(new List<RegisterRow>("lvwWorkers", Set_Register_Columns())),
      detailPage(new WageDetailPage(session.Current_Client(), Row{cmdNewSave, cmdEditCancel, cmdDelete})),
      totalsPage(new WageTotalsPage(monthDetails)),
      reportsPage(new ReportDetailsPage(monthDetails))
{
    tabs->addTab(detailPage, "&Employee Wage Info.");
    tabs->addTab(totalsPage, "Total");
    tabs->addTab(reportsPage, "Reports Details");
    Column{Row{"Month:", lblMonth, "Year:", lblYear, cmdUpdate, cmdDeleteWageReg, cmdClose, Stretch{},
               cmdExport},
           Form{4,
                {{"Sl.No.:", Row{txtSlNo, cmdSearch, Stretch{}}},
                 {"Name:", lblName},
                 {"Department:", lblDepartment},
                 {"Designation:", lblDesignation}}},
           Row{tabs, Expand{lvwWorkers}}}
        .Attach_To(this);

    // Not a maximum length, which would cut short a longer number that comes from the master.
    txtSlNo->Restrict_To("[0-9]{0,5}");
    txtSlNo->Set_Width(7);
    state.Enable_While_Viewing({cmdDeleteWageReg});
    state.Enable_While_Editing({detailPage->txtAbsentDays, detailPage->txtWeeklyOff,
                                detailPage->txtLeave_Current, detailPage->txtOtherDeduction,
                                detailPage->sprAllowance_Employee});

    On_Click(cmdUpdate, [this] { Update_Month(); });
    On_Click(cmdDeleteWageReg, Typing::Discarded, [this] { Delete_Saved_Month(); });
    On_Click(cmdExport, [this] { Export_ListView_To_Excel(this->session, *lvwWorkers, "Temp"); });
    On_Click(cmdSearch, [this] { Pick_Employee(); });
    connect(lvwWorkers, &GridView::Row_Chosen, this, &frmWagesRegister::Show_Row);
    // A drag or a right click selects without choosing, and Delete must never take a row that is not shown.
    connect(lvwWorkers->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                // A selection that changes during an edit must not replace the row being typed.
                // When rows are only deselected, as in Delete, selected is empty and nothing is
                // shown.
                if (!selected.isEmpty() && !state.Is_Editing())
                    Show_Row(selected.front().top());
            });
    Connect_Entries();
}

void frmWagesRegister::Load()
{
    Database& db = session.Working_Database();
    month = Load_Wage_Month(session, session.glFirmID, session.Viewed_Month());
    const QString firmName = Get_Firm_Name(db, month.firmID);
    setWindowTitle("Register of Wages: " + firmName);
    lblMonth->setText(Month_Name(month.start.month()));
    lblYear->setNum(month.start.year());

    std::vector<RegisterRow> saved = Load_Saved_Register(db, month);
    // Noted before saved is moved into the list, because the answer is needed again further down.
    const bool isNewMonth = saved.empty();
    const QDate today = session.clock.Today();
    lvwWorkers->Set_Rows(isNewMonth ? Create_New_Register(db, month) : std::move(saved));
    monthDetails.Show(isNewMonth ? Clear_Month_Details(today) : Load_Month_Details(db, month, today));
    Show_Totals();
    // Follows Set_Rows, because it enables Update and the list by the number of rows.
    End_Edit();
    if (isNewMonth && lvwWorkers->Row_Count() > 0) {
        prompts.Inform("New Wages Register of \r\n" + firmName.toUpper() + "\r\nfor " +
                       Format_Date(month.start, u"MMMM-yyyy"));
    }
}

void frmWagesRegister::Show_Totals()
{
    totalsPage->Show(lvwWorkers->Rows(), month);
}

bool frmWagesRegister::Validate_Month_Details()
{
    const auto require = [this](NumberBox* box, const char* refusal) {
        return box->Value() > 0 || Refuse(refusal, box);
    };
    // Clients that do not require the details pass at once. For the others the chain stops at the
    // first box that is not above 0, so the user gets one refusal at a time.
    return !month.client.Requires_Month_Details() ||
           (require(totalsPage->txtWorkingDays_Actual, "Invalid Actual Working Days.") &&
            require(totalsPage->txtWorkingHoursPerDay_Men, "Invalid Men Working Hours/Day.") &&
            require(totalsPage->txtWorkingHoursPerDay_Women, "Invalid Women Working Hours/Day."));
}

void frmWagesRegister::Update_Month()
{
    // Delete can take the last row without renewing the Update button as End_Edit does, so the
    // count is checked here as well.
    if (lvwWorkers->Row_Count() == 0) {
        prompts.Error("No Employee's Record Present.");
        return;
    }
    if (!Validate_Month_Details() || !prompts.Confirm_Twice("Save Wages Register?"))
        return;
    MonthlyRecord details;
    monthDetails.Read_Into(details);
    {
        // Lives only for this block, so the busy pointer is gone before the message appears.
        const BusyPointer busy;
        Save_Month(session.Working_Database(), month, lvwWorkers->Rows(), details);
    }
    prompts.Inform("Wages Register of " + Format_Date(month.start, u"MMMM - yyyy") + " is Updated");
    close();
}

void frmWagesRegister::Delete_Saved_Month()
{
    if (!prompts.Confirm_Deletion("Delete Wages Register?"))
        return;
    Delete_Month(session.Working_Database(), month);
    // Follows the deletion in the database, so that an exception there leaves the rows on screen.
    lvwWorkers->Set_Rows({});
    monthDetails.Show(Clear_Month_Details(session.clock.Today()));
    totalsPage->Clear();
    // With the list now empty, this disables both Update and the list.
    End_Edit();
    Focus_In_Detail(cmdNewSave);
}

void frmWagesRegister::Show_Row(int row)
{
    // Should the lookup fail, Edit and Delete must not act on the row that was shown before.
    Set_View_Mode(false);
    Guard("lvwWorkers_ItemClick", [&] {
        // The detail is built completely before it is assigned, so a lookup that throws leaves the
        // old one whole.
        detail = EmployeeDetail(session.Working_Database(), month, lvwWorkers->At(row));
        Show_Detail();
        Set_View_Mode(true);
    });
}

void frmWagesRegister::Start_New()
{
    // Must come before ClearFields: it sets isNewRow, by which Show_Detail shows the month's days
    // although no employee is loaded yet.
    Begin_Edit(true);
    ClearFields();
}

void frmWagesRegister::Start_Edit()
{
    Begin_Edit(false);
}

void frmWagesRegister::Save()
{
    if (!Validate_Row())
        return;
    if (isNewRow) {
        lvwWorkers->Append(detail.row);
        // Append does not place the row by its number, so the list is sorted again by serial
        // number.
        lvwWorkers->Sort_ListView(slNoColumn, GridView::SortOrder::Ascending);
    } else {
        // Found by employee, the key that Check_Already_Entered keeps unique when a row is added.
        lvwWorkers->Set_Row(lvwWorkers->Find(&RegisterRow::EmployeeID, detail.row.EmployeeID), detail.row);
    }
    Show_Totals();
    // Comes last because it empties detail, from which the row has just been stored.
    End_Edit();
}

void frmWagesRegister::Cancel()
{
    // Dropping detail is enough to undo the typing, since the row in the list was not touched.
    End_Edit();
    Focus_In_Detail(cmdNewSave);
}

void frmWagesRegister::Delete()
{
    if (!lvwWorkers->selectionModel()->hasSelection()) {
        Refuse("Select Employee Record", lvwWorkers);
        return;
    }
    // Read before the selection is dropped, after which there is no current row to ask for.
    const int row = lvwWorkers->Current_Row();
    lvwWorkers->Set_Current(-1); // First, or the selection would pass to the next row.
    // Takes the row out of the list only; a saved month keeps it in the database until Update.
    lvwWorkers->Remove(row);
    ClearFields();
    Show_Totals();
    Set_View_Mode(false);
}

bool frmWagesRegister::Validate_Row()
{
    // An empty box converts to 0 and is refused here too.
    if (txtSlNo->text().toInt() <= 0)
        return Refuse("Invalid Serial No.", txtSlNo);
    // In a month of 30 days, 30 absent days pass and 31 are refused.
    if (detail.absentDays > month.Days())
        return Refuse("Absent Days must be Less than or Equal to Total Days ", detailPage->txtAbsentDays);
    if (detail.Has_Excess_Leave() && !month.client.Allows_Excess_Leave())
        return Refuse("Leave Days must be Less than or Equal to Total Days ", detailPage->txtLeave_Current);
    // With 2 working days, a weekly off of 2 passes and one of 3 is refused.
    if (detail.row.WorkingDays < detail.row.WeeklyOff)
        return Refuse("Invalid WeeklyOff.", detailPage->txtWeeklyOff);
    // The serial number is read-only when an existing row is edited, so only a new row needs the
    // checks of its number and of duplicates.
    return !isNewRow || (Check_SlNo_Name() && Check_Already_Entered());
}

// Catches a number that was typed over the loaded employee's and not confirmed with Enter.
bool frmWagesRegister::Check_SlNo_Name()
{
    // If employee 12 is loaded and 15 is then typed without Enter, 15 differs from 12 and the row
    // is refused.
    return txtSlNo->text().toInt() == detail.row.SlNo ||
           Refuse("Mismatching in Employee Serial No. & Name", txtSlNo);
}

bool frmWagesRegister::Check_Already_Entered()
{
    return lvwWorkers->Find(&RegisterRow::EmployeeID, detail.row.EmployeeID) < 0 ||
           Refuse("Employee Record already Entered", txtSlNo);
}

// Starts typing in a new or an existing row. Update and the list are disabled, so that the month
// cannot be saved nor another row chosen halfway. Only a new row may choose its employee; for an
// existing one the serial number and its search stay locked.
void frmWagesRegister::Begin_Edit(bool ofNewRow)
{
    isNewRow = ofNewRow;
    txtSlNo->setReadOnly(!isNewRow);
    cmdSearch->setEnabled(isNewRow);
    cmdUpdate->setEnabled(false);
    lvwWorkers->setEnabled(false);
    Set_Edit_Mode(isNewRow ? txtSlNo : detailPage->txtAbsentDays);
}

void frmWagesRegister::End_Edit()
{
    // Must be reset before ClearFields, or Show_Detail would still treat the empty detail as a new
    // row and pass on the month's days.
    isNewRow = false;
    Set_View_Mode(false);
    txtSlNo->setReadOnly(true);
    cmdSearch->setEnabled(false);
    cmdUpdate->setEnabled(lvwWorkers->Row_Count() > 0);
    lvwWorkers->setEnabled(lvwWorkers->Row_Count() > 0);
    ClearFields();
}

void frmWagesRegister::ClearFields()
{
    detail = {};
    Show_Detail();
}

void frmWagesRegister::Show_Detail()
{
    const RegisterRow& row = detail.row;
    // An employee ID of 0 means that nobody is loaded; the serial number is then left blank and
    // not shown as 0.
    const bool hasEmployee = row.EmployeeID != 0;
    txtSlNo->setText(hasEmployee ? QString::number(row.SlNo) : QString());
    lblName->setText(row.Name);
    lblDepartment->setText(row.Department);
    lblDesignation->setText(row.Designation);
    // In a month of 31 days a new row passes 31 even before its employee is known, while an empty
    // view passes 0.
    detailPage->Show(detail, hasEmployee || isNewRow ? month.Days() : 0);
}

void frmWagesRegister::Focus_In_Detail(QWidget* control)
{
    // The tab comes first, because a control on a hidden tab cannot take the focus visibly.
    tabs->setCurrentWidget(detailPage);
    control->setFocus();
}

// The month details are typed in one run, although they lie on two tabs.
bool frmWagesRegister::focusNextPrevChild(bool next)
{
    // Only a forward step out of the last working-hours box is redirected; going back, and every
    // other box, follows the usual order.
    if (!next || focusWidget() != totalsPage->txtWorkingHoursPerDay_Women)
        return RecordScreen::focusNextPrevChild(next);
    tabs->setCurrentWidget(reportsPage);
    reportsPage->cboChallan_PayMode->setFocus(Qt::TabFocusReason);
    return true;
}

void frmWagesRegister::Connect_Entries()
{
    // Emptying the number, or typing only zeros, unloads the employee, so that no name stands
    // beside a missing number. textEdited reports typing only, so the setText in Show_Detail does
    // not call this again.
    connect(txtSlNo, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.toInt() == 0)
            ClearFields();
    });
    // The warning comes while typing, after the figures have been renewed, and does not undo the
    // entry; Validate_Row is what stops it from being saved.
    connect(detailPage->txtAbsentDays, &QLineEdit::textEdited, this, [this] {
        Recalculate();
        if (detail.absentDays > month.Days())
            Refuse("Invalid Leave Days.", detailPage->txtAbsentDays);
    });
    // These two entries change no wage amount, so they go straight into detail without a lookup in
    // the database.
    for (NumberBox* bearsOnNoAmount : {detailPage->txtWeeklyOff, detailPage->txtLeave_Current}) {
        connect(bearsOnNoAmount, &QLineEdit::textEdited, this, [this] {
            detailPage->Read_Into(detail);
            detailPage->Show_Figures(detail);
        });
    }
    connect(detailPage->txtOtherDeduction, &QLineEdit::textEdited, this, &frmWagesRegister::Recalculate);
    connect(detailPage->sprAllowance_Employee, &GridView::Cell_Edited, this, &frmWagesRegister::Recalculate);
}

void frmWagesRegister::keyPressEvent(QKeyEvent* event)
{
    // Enter loads an employee only from the serial number box of a new row; other keys take the
    // usual path.
    if (Is_Enter(event) && isNewRow && focusWidget() == txtSlNo)
        Guard("txtSlNo_KeyPress", [this] { Load_By_SlNo(); });
    else
        RecordScreen::keyPressEvent(event);
}

void frmWagesRegister::Load_By_SlNo()
{
    const int slNo = txtSlNo->text().toInt();
    if (slNo == 0)
        return;
    const auto employee = Find_By_SlNo(session.Working_Database(), month.firmID, slNo);
    if (!employee) {
        prompts.Error("No Such Serial No.");
        // An unknown number ends the whole new row, whereas a resigned employee leaves it open for
        // another number.
        Cancel();
    } else if (Check_Resigned(*employee)) {
        EmployeeDetail typed = detail;
        // Both entries are reset in the copy, so that what was typed for an employee loaded
        // earlier does not pass to this one.
        typed.absentDays = typed.row.OtherDeduction = 0;
        Load_Employee(*employee, std::move(typed));
        Focus_In_Detail(detailPage->txtAbsentDays);
    }
}

void frmWagesRegister::Pick_Employee()
{
    // The picker is given only the session, so the session is first set to the firm of this
    // register, which may differ by now.
    session.glFirmID = month.firmID;
    if (!Show_Modal<frmList>(session) || session.glPickedEmployeeID == 0)
        return;
    const Employee employee = employeeTable.By_ID(session.Working_Database(), session.glPickedEmployeeID);
    if (Check_Resigned(employee))
        Load_Employee(employee, detail);
}

// Returns true when the employee may be loaded. One who left before the month's first day is
// reported and the fields are emptied, but the new row stays open with the focus on the serial
// number.
bool frmWagesRegister::Check_Resigned(const Employee& employee)
{
    if (!Has_Left_Before(employee, month.start))
        return true;
    prompts.Inform("Resigned Employee");
    ClearFields();
    txtSlNo->setFocus();
    return false;
}

// Takes the entries by value and looks up the employee in that copy. detail is replaced only
// afterwards, so a lookup that throws leaves it and the screen as they were.
void frmWagesRegister::Load_Employee(const Employee& employee, EmployeeDetail typed)
{
    typed.Load_Employee(session.Working_Database(), month, employee);
    detail = std::move(typed);
    Show_Detail();
}

// After a failed lookup the boxes go back, so that the row never holds an entry that its figures lack.
void frmWagesRegister::Recalculate()
{
    // Works on a copy, so that detail changes only when the calculation succeeds. If absent days
    // go from 2 to 3 and the lookup fails, detail still holds 2 and Show_Detail puts 2 back into
    // the box.
    EmployeeDetail edited = detail;
    detailPage->Read_Into(edited);
    if (Guard("Calculate_Wages", [&] { edited.Recalculate(session.Working_Database(), month); })) {
        detail = std::move(edited);
        detailPage->Show_Figures(detail);
    } else {
        Show_Detail();
    }
}
