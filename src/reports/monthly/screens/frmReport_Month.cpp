/*
 * Builds the monthly reports screen and turns its boxes into the choice that a report works from.
 * Load fills the lists and proposes a period. After that, a new firm, month or year runs
 * Change_Month, which reloads the employees and unlocks the report buttons, or locks them while
 * one of the three is missing. A button press reads the boxes afresh, makes a MonthPrinter and
 * calls the method tied to that button.
 */
#include "reports/monthly/screens/frmReport_Month.h"

#include "core/Lookups.h"
#include "platform/ui/Layout.h"
#include "reports/monthly/screens/MonthPrinter.h"

namespace {

QLabel* Make_Note()
{
    auto* note =
        Named<QLabel>("Label7", "Note: Wages Register shows records belongs to the Selected Category and "
                                "'Show in Wages Register' option selected in Employee Details");
    note->setWordWrap(true);
    Colour_Text(note, Qt::red);
    return note;
}

} // namespace

frmReport_Month::frmReport_Month(Session& session) : Screen(session, "Monthly Reports", monthReportLabel)
{
    using P = MonthPrinter;
    // Each button is tied to its method by a member pointer, so adding a report takes one entry
    // here and one public method of MonthPrinter.
    const Column statements{
        Report_Button("cmdWagesRegister", "&Wages Reg.", &P::Print_Or_Export_WagesRegister),
        Report_Button("cmdSalaryRegister", "&Salary Reg.", &P::Show_SalaryRegister_Report),
        Report_Button("cmdSalaryDetails", "Salary Details", &P::Show_SalaryDetails_Report),
        Report_Button("cmdSalarySlip", "Salary Sl&ip", &P::Print_Salary_Slips),
        Report_Button("cmdBankStatement_Salary", "Bank Statement", &P::Print_Or_Export_Salary_Statement),
        Report_Button("cmdLIC_Statement", "LIC Statement", &P::Show_LICStatement_Report),
        Report_Button("cmdPFRemittance", "PF Remittance", &P::Show_PFRemittance_Report),
        Report_Button("cmdEmployersContribution", "Employer's Contribution",
                      &P::Show_EmployersContribution_Report)};
    const Column forms{
        Report_Button("cmdBankStatement_Bonus", "Bank Statement-Bonus", &P::Print_Or_Export_Bonus_Statement),
        Report_Button("cmdForm12A", "FORM 12-&A", &P::Show_Form12A_Report),
        Report_Button("cmdChallanNos", "&Challan No.s", &P::Show_Challan_Report),
        Report_Button("cmdForm5", "FORM-&5", &P::Show_Form5_Report),
        Report_Button("cmdForm10", "FORM-&10", &P::Show_Form10_Report),
        Report_Button("cmdESI_ReturnLetter", "ESI Return Letter", &P::Show_ESI_ReturnLetter_Report),
        Report_Button("cmdProfTax", "Professional Tax", &P::Show_ProfTax_Report),
        Report_Button("cmdESI_Statement", "ESI Statement", &P::Show_ESIStatement_Report)};
    cmbFirmName->Set_Width(36);
    cmbYear->Set_Width(6);
    // Both columns of buttons sit inside fraReports, so enabling or disabling that one group
    // governs all sixteen reports while Close stays usable.
    Column{Form{{"Firm Name:", cmbFirmName},
                {"For the Month:", Row{Expand{cmbMonth}, cmbYear}},
                {"Category:", cmbCategory},
                {"Department:", cmbDepartment},
                {"Employee:", cmbEmployee}},
           Group{fraReports, Row{Expand{statements}, Expand{forms}}}, Make_Note(), Row{Stretch{}, cmdClose}}
        .Attach_To(this);

    Set_Close_Button(cmdClose);
    // The activated signal comes only from the user's own selection, not from setCurrentIndex,
    // which is why Load calls Change_Month itself. Category and department are not connected,
    // because the employee list depends on firm and month alone.
    for (ComboBox* list : {cmbFirmName, cmbMonth, cmbYear})
        connect(list, &QComboBox::activated, this,
                [this] { Guard("Load_Employees", [this] { Change_Month(); }); });
}

Button* frmReport_Month::Report_Button(const QString& name, const QString& caption, Command command)
{
    auto* button = new Button(name, caption);
    // The printer lives for one press only. The command is captured by value because the parameter
    // is gone by the time the button is clicked.
    On_Click(button, [this, command] {
        MonthPrinter printer(session, Read_Choice());
        (printer.*command)();
    });
    return button;
}

void frmReport_Month::Load()
{
    Database& db = session.Working_Database();
    // The lists have to be filled before an entry is looked up below, since findData finds nothing
    // in an empty box.
    cmbCategory->Fill(Load_Category_Combo());
    cmbDepartment->Fill(Load_Report_Departments(db));
    cmbFirmName->Fill(Load_Firms(db));
    cmbMonth->Fill(Load_Months(db));
    cmbYear->Fill(Load_Report_Years(db));

    // Last month is proposed only within this calendar year, so January proposes none.
    const QDate today = session.clock.Today();
    // In May the search is for 4, which is April. In January it is for 0; findData answers -1 when
    // there is no such entry, and that index leaves the box without a selection, so the buttons
    // stay locked.
    cmbMonth->setCurrentIndex(cmbMonth->findData(today.month() - 1));
    cmbYear->setCurrentIndex(cmbYear->findData(today.year()));
    Change_Month();
}

void frmReport_Month::Change_Month()
{
    if (cmbFirmName->Has_Choice() && cmbMonth->Has_Choice() && cmbYear->Has_Choice())
        Enable_Report_Buttons();
    else
        Disable_Report_Buttons();
}

void frmReport_Month::Enable_Report_Buttons()
{
    Load_Employees();
    fraReports->setEnabled(true);
}

void frmReport_Month::Disable_Report_Buttons()
{
    cmbEmployee->clear();
    fraReports->setEnabled(false);
}

// Called only once firm, month and year are chosen, since Read_Choice makes a date of them. The
// list is built anew each time, so an employee picked earlier has to be picked again.
void frmReport_Month::Load_Employees()
{
    cmbEmployee->clear();
    const MonthChoice choice = Read_Choice();
    cmbEmployee->Fill(Load_Paid_Employees(session.Working_Database(), choice.firmID, choice.month));
}

// The month is held as its first day: April 2024 becomes 1 April 2024, the value that the wage
// dates are compared with. The first department entry stands for no filter, so only an index above
// 0 gives a department. The category IDs in the box must be the values of the Category enum,
// because they are cast without a check.
MonthChoice frmReport_Month::Read_Choice() const
{
    return {.firmID = cmbFirmName->Current_ID(),
            .firmName = cmbFirmName->currentText(),
            .month = QDate(cmbYear->Current_ID(), cmbMonth->Current_ID(), 1),
            .category = static_cast<Category>(cmbCategory->Current_ID()),
            .department = cmbDepartment->currentIndex() > 0 ? std::optional(cmbDepartment->currentText())
                                                            : std::nullopt,
            .employeeID = cmbEmployee->Current_ID()};
}
