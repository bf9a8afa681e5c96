#include "masters/screens/frmEmployeeDetails.h"

#include "core/Client.h"
#include "core/Lookups.h"
#include "core/screens/Workspace.h"
#include "masters/IncomeTaxSlabs.h"
#include "masters/screens/EmployeeAttachmentsPage.h"
#include "masters/screens/EmployeeJobBox.h"
#include "masters/screens/EmployeePersonalBox.h"
#include "masters/screens/EmployeePhotoBox.h"
#include "masters/screens/EmployeeRegisterPages.h"
#include "masters/screens/EmployeeSalaryPage.h"
#include "platform/ui/Keys.h"
#include "platform/values/Text.h"
#include "printing/screens/ShowReport.h"
#include "shell/screens/frmList.h"

#include <QLayout>

frmEmployeeDetails::frmEmployeeDetails(Session& session)
    : Screen(session, "Employee Details", "Employee Details"),
      firmID(session.glFirmID),
      personal(new EmployeePersonalBox(session.clock, state)),
      job(new EmployeeJobBox(session.clock, state)),
      salary(new EmployeeSalaryPage(session.Current_Client(), state)),
      attachments(new EmployeeAttachmentsPage(session, state))
{
    Setup_Controls();
    Connect_Commands();
}

void frmEmployeeDetails::Setup_Controls()
{
    auto* photo = new EmployeePhotoBox(session, state);
    auto* family = new EmployeeFamilyPage(state);
    auto* pfNominees = new EmployeePFNomineePage(state);
    auto* esiNominees = new EmployeeESINomineePage(state);
    sections = {personal, job, photo, salary, family, pfNominees, esiNominees, attachments};

    auto* firstPage = new QWidget;
    Row{Expand{personal}, job, photo}.Attach_To(firstPage);
    firstPage->layout()->setSpacing(Width_Of(this, 2));
    SSTab1->addTab(firstPage, " Employee Details");
    SSTab1->addTab(salary, "Salary");
    SSTab1->addTab(family, "Family Details");
    SSTab1->addTab(pfNominees, "PF Nomination");
    SSTab1->addTab(esiNominees, "ESI Nomination");
    SSTab1->addTab(attachments, "Attachments");
    Column{SSTab1, Row{browser, cmdSearch, Stretch{}, cmdNewSave, cmdEditCancel, cmdDelete, cmdPrint,
                       cmdStatus, cmdClose}}
        .Attach_To(this);

    // The photo's buttons come before the start, or Enter would press them on its way.
    route.Append({photo, personal, job->fraEmployment, salary, job->fraLeaving, family, pfNominees,
                  esiNominees, attachments});

    browser->cmdFirst->setToolTip("First Bill");
    browser->cmdPrevious->setToolTip("Previous Bill");
    browser->cmdNext->setToolTip("Next Bill");
    browser->cmdLast->setToolTip("Last Bill");
    cmdSearch->setIcon(Icon("find-employee"));
    cmdSearch->setAccessibleName("Search");

    state.Swap_Caption(cmdNewSave, "&New", "&Save");
    state.Swap_Caption(cmdEditCancel, "&Edit", "&Cancel");
    state.Enable_While_Viewing({browser, cmdSearch, cmdDelete, cmdPrint, cmdStatus, cmdClose});
    Set_Close_Button(cmdClose);
    Refuse_Close_While_Editing("Save or Cancel the Changes");
}

void frmEmployeeDetails::Connect_Commands()
{
    On_Click(browser->cmdFirst, [this] { Step(nullptr); });
    On_Click(browser->cmdPrevious, [this] { Step("First Employee Record"); });
    On_Click(browser->cmdNext, [this] { Step("Last Employee Record"); });
    On_Click(browser->cmdLast, [this] { Step(nullptr); });
    On_Click(cmdSearch, [this] { Search(); });
    On_Click(cmdNewSave, [this] { state.Is_Editing() ? Save() : New(); });
    On_Click(cmdEditCancel, Typing::Discarded,
             [this] { state.Is_Editing() ? Cancel() : Set_Edit_Mode(SaveAs::Change); });
    On_Click(cmdDelete, [this] { Delete(); });
    On_Click(cmdPrint, [this] { Print(); });
    On_Click(cmdStatus, [this] { Choose_Status(); });

    connect(salary, &EmployeeSalaryPage::Pay_Edited, this, &frmEmployeeDetails::Preview_Pay);
    for (QCheckBox* box : {job->chkIncomeTaxApplicable, job->chkIsSeniorCitizen})
        connect(box, &QCheckBox::clicked, this, &frmEmployeeDetails::Preview_Pay);
    salary->sprAllowance->installEventFilter(this);
    cmdNewSave->installEventFilter(this);
}

void frmEmployeeDetails::Load()
{
    Database& db = session.Working_Database();
    job->lblFirmName->setText(Get_Firm_Name(db, firmID));
    job->cboDepartment->addItems(Load_Master_Names(db, "Department"));
    job->cboDesignation->addItems(Load_Master_Names(db, "Designation"));
    slabs = Load_Slabs(db);
    browser->Set_IDs(Load_Employee_IDs(db, firmID, session.gsEmployeeStatus));
    browser->Move_To_Position(browser->Count() - 1);
    Set_View_Mode();
    if (browser->Is_Empty()) {
        personal->Show_Defaults({.Sex = "Male", .MaritalStatus = "Married"});
        job->cboEmployedType->Select_Text("Contract");
    }
    cmdNewSave->setFocus();
}

bool frmEmployeeDetails::focusNextPrevChild(bool next)
{
    // Qt also asks while it hides the page that has the focus. Moving on then would turn the page again.
    if (isVisible() && focusWidget() && !focusWidget()->isVisible()) {
        SSTab1->setFocus();
        return true;
    }
    return (state.Is_Editing() && route.Move_Focus(next)) || Screen::focusNextPrevChild(next);
}

bool frmEmployeeDetails::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmdNewSave && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
        SSTab1->setCurrentIndex(0);

    const bool leavesAllowances = watched == salary->sprAllowance && state.Is_Editing() &&
                                  event->type() == QEvent::KeyPress &&
                                  Is_Enter(static_cast<QKeyEvent*>(event));
    if (leavesAllowances)
        route.Focus(job->Leaving_Control());
    return leavesAllowances;
}

void frmEmployeeDetails::ClearFields()
{
    employeeID = 0;
    for (EmployeeSection* section : sections)
        section->ClearFields();
}

void frmEmployeeDetails::FillFields_Main()
{
    const EmployeeRecord record = Load_Employee(session, browser->Current_ID());
    job->lblFirmName->setText(Get_Firm_Name(session.Working_Database(), record.employee.FirmID));
    for (EmployeeSection* section : sections)
        section->FillFields(record);
    employeeID = record.employee.ID;
}

EmployeeRecord frmEmployeeDetails::Read_Fields() const
{
    EmployeeRecord record{.employee{.ID = employeeID, .FirmID = firmID}};
    for (const EmployeeSection* section : sections)
        section->Read_Into(record);
    return record;
}

void frmEmployeeDetails::Set_View_Mode()
{
    state.Set_Editing(false);
    shownPosition = browser->Position();
    if (browser->Is_Empty())
        browser->lblRecPosition->clear();
    if (browser->Is_Empty() || !Guard("FillFields_Main", [this] { FillFields_Main(); })) {
        ClearFields();
        salary->sprAllowance->Set_Rows({});
    }
    browser->setEnabled(!browser->Is_Empty());
    cmdSearch->setEnabled(!browser->Is_Empty());
    for (Button* button : {cmdEditCancel, cmdDelete, cmdPrint})
        button->setEnabled(employeeID != 0);
}

void frmEmployeeDetails::Set_Edit_Mode(SaveAs purpose)
{
    saveAs = purpose;
    state.Set_Editing(true);
    cmdEditCancel->setEnabled(true);
    attachments->Add_Row_Attach();
    route.Focus(personal->txtSlNo);
}

void frmEmployeeDetails::Preview_Pay()
{
    Guard("Calculation_GrossSalary",
          [this] { salary->Show_Preview(Calculation_GrossSalary(Read_Fields().employee, slabs)); });
}

// The browser has already moved, unless it stood at the end.
void frmEmployeeDetails::Step(const char* endMessage)
{
    if (endMessage && browser->Position() == shownPosition)
        prompts.Inform(endMessage);
    Set_View_Mode();
}

void frmEmployeeDetails::Search()
{
    session.glFirmID = firmID;
    if (Show_Modal<frmList>(session) && browser->Move_To(session.glPickedEmployeeID))
        Set_View_Mode();
}

void frmEmployeeDetails::New()
{
    const Employee employee = New_Employee(session, firmID);
    if (salary->sprAllowance->Row_Count() == 0)
        salary->sprAllowance->Set_Rows(Load_Allowance_Choices(session.Working_Database(), employee.ID));
    ClearFields();
    employeeID = employee.ID;
    personal->Show_Defaults(employee);
    // The pay preview stays empty until the user changes something that enters it.
    job->FillFields({.employee = employee});
    Set_Edit_Mode(SaveAs::NewEmployee);
}

// Nothing moves the browser while editing, so it still stands on the employee shown before Edit or New.
void frmEmployeeDetails::Cancel()
{
    Set_View_Mode();
}

bool frmEmployeeDetails::ValidateFields()
{
    personal->Tidy();
    job->Tidy();
    salary->Tidy();
    const Employee employee = Read_Fields().employee;
    if (employee.SlNo <= 0)
        return Refuse("Serial No. should not be Empty", personal->txtSlNo);
    if (Is_Serial_Number_Used(session.Working_Database(), employee))
        return Refuse("Serial No. already Used", personal->txtSlNo);
    if (employee.Name.isEmpty())
        return Refuse("Name should not be Empty", personal->txtName);
    if (!employee.DOB.isValid() && Leading_Number(employee.Age) <= 0)
        return Refuse("Invalid Age.", personal->txtAge);
    if (employee.Designation.isEmpty())
        return Refuse("Designation should not be Empty", job->cboDesignation);
    if (employee.InsuranceApplicable && employee.InsuranceNo.isEmpty())
        return Refuse("Insurance No. should not be empty.", job->txtESINo);
    if (employee.PFApplicable && employee.PFAccountNo.isEmpty())
        return Refuse("PF Account No. should not be empty.", job->txtPFAccNo);
    if (employee.IncomeTaxApplicable && employee.PAN.isEmpty())
        return Refuse("PAN No. should not be empty.", job->txtPAN);
    if (employee.DOR.isValid() && (employee.DOR < employee.DOJ || employee.DOR > session.clock.Today()))
        return Refuse("Invalid Resigned/Transfered Date", job->dtpDOR);
    job->Tidy_Leaving();
    return true;
}

void frmEmployeeDetails::Save()
{
    if (!ValidateFields() || !prompts.Confirm("Do you want to Save Employee details?"))
        return;
    {
        const BusyPointer busy;
        Save_Employee(session, Read_Fields(), saveAs);
    }
    if (saveAs == SaveAs::NewEmployee)
        browser->Append(employeeID);
    Set_View_Mode();
}

bool frmEmployeeDetails::Is_Record_Used()
{
    const std::optional<QString> table = Find_Employee_Use(session.Working_Database(), employeeID);
    if (table)
        prompts.Error("Employee Details is used in " +
                      (Is_Same_Text(*table, "Alert Settings") ? QString() : *table) + u'.');
    return table.has_value();
}

void frmEmployeeDetails::Delete()
{
    if (Is_Record_Used() || !prompts.Ask_Expecting_No("Do you want Delete Employee details?"))
        return;
    Delete_Employee(session.Working_Database(), employeeID);
    browser->Remove_Current();
    Set_View_Mode();
}

void frmEmployeeDetails::Print()
{
    Show_Report(session, {.templateName = "EmployeeDetails.rpt",
                          .table = "Employees",
                          .title = "Employee Details",
                          .formulas = {{"FirmName", Get_Firm_Name(session.Working_Database(), firmID)}},
                          .selection = {"{Employees.ID}=?", {Currency(employeeID)}}});
}

void frmEmployeeDetails::Choose_Status()
{
    Workspace* const workspace = session.workspace;
    Close_Now();
    emit workspace->Command_Requested("mnuEmployeeDetails");
}
