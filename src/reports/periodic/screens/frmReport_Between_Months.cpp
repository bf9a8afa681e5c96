/*
 * Prints salary slips or the tax statement of one employee for a period whose two ends are both
 * chosen freely. The firm and the box for resigned employees decide which employees are offered,
 * and that list decides whether the report buttons can be used. A click checks the period, gathers
 * the boxes into a ReportChoice and hands the prepared report to Show_Report.
 */
#include "reports/periodic/screens/frmReport_Between_Months.h"

#include "printing/screens/ShowReport.h"
#include "reports/periodic/BetweenMonths.h"

frmReport_Between_Months::frmReport_Between_Months(Session& session)
    : Screen(session, "Between Months Reports", "Report: Month")
{
    cmbFirmName->Set_Width(36);
    Column{Form{{"Firm Name:", cmbFirmName},
                {"From:", from.Side_By_Side()},
                {"To:", to.Side_By_Side()},
                {"", chkIncludeResignedEmployees},
                {"Employee:", cmbEmployee}},
           Group{" Reports ", Row{cmdSalarySlip, cmdTDS_Format}}, Row{Stretch{}, cmdClose}}
        .Attach_To(this);
    Set_Close_Button(cmdClose);

    // Qt sends activated when the user picks an entry, not when code fills the box. That is why
    // Load has to call Load_Employee_List itself.
    connect(cmbFirmName, &QComboBox::activated, this,
            [this] { Guard("Load_Employee_List", [this] { Load_Employee_List(); }); });
    On_Click(chkIncludeResignedEmployees, [this] { Load_Employee_List(); });
    On_Click(cmdSalarySlip, [this] { Show_Period_SalarySlip_Report(); });
    On_Click(cmdTDS_Format, [this] { Show_Period_TDS_Report(); });
}

void frmReport_Between_Months::Load()
{
    Database& db = session.Working_Database();
    cmbFirmName->Fill(Load_Firms_By_Name(db));
    from.Load(db);
    to.Load(db);
    // Must come after the firms are filled, as it reads the current firm from their box.
    Load_Employee_List();
}

void frmReport_Between_Months::Load_Employee_List()
{
    // Changes the list and both buttons together, so neither report can be started while no
    // employee is offered.
    const auto offer = [this](const std::vector<Choice>& employees) {
        cmbEmployee->Fill(employees);
        cmdSalarySlip->setEnabled(!employees.empty());
        cmdTDS_Format->setEnabled(!employees.empty());
    };
    offer({}); // Should the query fail, another firm's employees must not stay.
    offer(Load_Firm_Employees(session.Working_Database(), cmbFirmName->Current_ID(),
                              chkIncludeResignedEmployees->isChecked()));
}

ReportChoice frmReport_Between_Months::Current_Choice() const
{
    // Fields of ReportChoice that are not named here keep their defaults.
    return {.firmID = cmbFirmName->Current_ID(),
            .firmName = cmbFirmName->currentText(),
            .period = {from.Date(), to.Date()}};
}

bool frmReport_Between_Months::Validate_Period_Selection()
{
    // Has_Choice is tried first, and the chain below stops at the first box without a choice, so
    // the user gets one message at a time.
    const auto chosen = [this](ComboBox* list, const QString& reason) {
        return list->Has_Choice() || Refuse(reason, list);
    };
    return chosen(from.cmbMonth, "Select Month From.") && chosen(from.cmbYear, "Select Year From.") &&
           chosen(to.cmbMonth, "Select Month To.") && chosen(to.cmbYear, "Select Year To.");
}

bool frmReport_Between_Months::Is_WagesRegister_Entered()
{
    return Has_Wages(session.Working_Database(), Current_Choice().period) ||
           Refuse("Wages Register is not Entered");
}

void frmReport_Between_Months::Show_Period_SalarySlip_Report()
{
    if (!Validate_Period_Selection() || !Is_WagesRegister_Entered())
        return;
    const BusyPointer busy;
    Show_Report(session, Prepare_Period_SalarySlip(Current_Choice(), cmbEmployee->Current_ID()));
}

void frmReport_Between_Months::Show_Period_TDS_Report()
{
    // The statement is prepared even when the period has no wages; only the salary slips ask for
    // them.
    if (!Validate_Period_Selection())
        return;
    const BusyPointer busy;
    Show_Report(session,
                Prepare_Period_TDS(session.Working_Database(), Current_Choice(), cmbEmployee->Current_ID()));
}
