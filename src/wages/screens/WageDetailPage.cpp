/*
 * Shows one employee's month and takes back what is typed. While the page is built, the layout
 * methods register each label with figures or leave and each check box with flags; the constructor
 * binds the row's entry boxes to entries. Show then fills everything for another employee,
 * Show_Figures refreshes after a recalculation, and Read_Into copies the typed values into the
 * detail. Labels and flags are never read back.
 */
#include "wages/screens/WageDetailPage.h"

#include <QLayout>

namespace {

using R = RegisterRow;

Grid<MonthAllowance>* Make_Allowance_Grid()
{
    using C = GridColumn<MonthAllowance>;
    // An allowance named Bonus that is a percentage appears as "Bonus (%)", which tells the user
    // how to read the number in Value. Only the shown text changes, not the stored name.
    const auto name = [](const MonthAllowance& allowance) -> QString {
        return allowance.Is_Percentage() ? allowance.Name + " (%)" : allowance.Name;
    };
    // Value is the only column that can be typed in, up to 99,999; the others only display.
    const std::vector columns{
        C::Text("Allowance", 1300, name).Stretching(),
        C::Number("Actual Value", 800, &MonthAllowance::Value_Actual),
        C::Number("Value", 900, &MonthAllowance::Valued, {.maximum = 99'999}).Editable(),
        C::Number("Amount", 800, &MonthAllowance::Amount, {.decimals = 0}),
    };
    auto* grid = new Grid<MonthAllowance>("sprAllowance_Employee", columns);
    grid->Set_Visible_Rows(4);
    return grid;
}

QGroupBox* Box(const char* name, const char* title)
{
    return Named<QGroupBox>(name, title);
}

} // namespace

// The grid is created in the initializer list because it is a const pointer without a default. The
// other controls and the binding lists have been set up by the time the body runs, so the layout
// methods can use them.
WageDetailPage::WageDetailPage(const Client& client, const LayoutItem& rowButtons)
    : sprAllowance_Employee(Make_Allowance_Grid())
{
    Column{Row{Days_And_Leave(), Expand{Salary(client), 2}, Expand{Deductions()}},
           Expand{Row{Expand{Column{sprAllowance_Employee, rowButtons}}, Applicables(),
                      Contribution_And_Totals()}}}
        .Attach_To(this);

    // Some fifty figures have to fit a small display.
    for (QLayout* inner : findChildren<QLayout*>())
        inner->setSpacing(3);
    // Like the search before it, this finds only what already belongs to the page, so both have to
    // follow Attach_To.
    for (QGroupBox* box : findChildren<QGroupBox*>())
        box->layout()->setContentsMargins(4, 3, 4, 3);
    layout()->setContentsMargins(4, 4, 4, 4);

    // Absent days are missing here because they belong to EmployeeDetail and not to the row; Show
    // and Read_Into handle them separately.
    entries.Bind(txtWeeklyOff, &WageRow::WeeklyOff);
    entries.Bind(txtLeave_Current, &WageRow::LeaveDaysCurrent);
    entries.Bind(txtOtherDeduction, &WageRow::OtherDeduction);
}

// Two label lists are fed here: working days and yearly leave come from the row, while declared
// and remaining leave come from the whole detail. The remaining leave is a function, so it is
// worked out anew at each refresh.
LayoutItem WageDetailPage::Days_And_Leave()
{
    using D = EmployeeDetail;
    return Column{
        Group{Box("fradays", "Days"),
              Form{{"Total:", lblTotalDays},
                   {"Absent:", txtAbsentDays},
                   {"Weekly Off:", txtWeeklyOff},
                   {"Working:", figures.Add("lblWorkingDays", &R::WorkingDays, 1, 5)}}},
        Group{Box("fraLeave", "Leave"),
              Form{{"Total:", figures.Add("lblLeave_Yearly", &R::LeaveDaysPerYear, 1, 5)},
                   {"Declared:", leave.Add("lblLeave_Applied", &D::leaveApplied, 1, 5)},
                   {"This Month:", txtLeave_Current},
                   {"Remaining:", leave.Add("lblLeave_Remaining", &D::Calculate_Leave_Remaining, 1, 5)}}}};
}

LayoutItem WageDetailPage::Salary(const Client& client)
{
    // Captions and figures are held as variables so that both can be hidden together. Hidden
    // figures stay registered and are still filled, so the refresh needs no special case for the
    // client.
    QWidget* const lblCommission_Caption = Named<QLabel>("lblCommission_Caption", "Commission:");
    QWidget* const lblCommission = figures.Add("lblCommission", &R::Commission);
    QWidget* const lblTurnOver_Caption = Named<QLabel>("lblTurnOver_Commission_Caption", "TurnOver Comm.:");
    QWidget* const lblTurnOver = figures.Add("lblTurnOver_Commission", &R::TurnOver_Commission);
    if (!client.Has_Commissions()) {
        for (QWidget* label : {lblCommission_Caption, lblCommission, lblTurnOver_Caption, lblTurnOver})
            label->hide();
    }
    return Group{
        Box("fraSalary", "Salary"),
        Form{2,
             {{"Gross Salary:", figures.Add("lblGrossSalary", &R::GrossSalary)},
              {"CCA:", figures.Add("lblCCA", &R::CCA)},
              {"Basic Pay:", figures.Add("lblBasic_Pay", &R::Basic_Pay)},
              {"Special Allowance:", figures.Add("lblSpecialAllowance", &R::SpecialAllowance)},
              {"Daily Wages:", figures.Add("lblDailyWages", &R::DailyWages)},
              {"Travelling Allow.:", figures.Add("lblTravelling_Allowance", &R::Travelling_Allowance)},
              {"Basic Rate:", figures.Add("lblBasic_Rate", &R::Basic_Rate)},
              {"Food Allow.:", figures.Add("lblFood_Allowance", &R::Food_Allowance)},
              {"D.A.:", figures.Add("lblDA", &R::DA)},
              {"Total Allowances:", figures.Add("lblTotalAllowances", &R::TotalAllowances)},
              {"Net Salary:", figures.Add("lblNetSalary", &R::NetSalary)},
              {"Incentive:", figures.Add("lblIncentive", &R::Incentive)},
              {"HRA:", figures.Add("lblHRA", &R::HRA)},
              {"OT:", figures.Add("lblOverTime", &R::OverTime)},
              {lblCommission_Caption, lblCommission},
              {lblTurnOver_Caption, lblTurnOver}}}};
}

// All deductions are labels except the last, whose box is bound in the constructor. A
// recalculation may change that one too, which Show_Figures takes care of.
LayoutItem WageDetailPage::Deductions()
{
    return Group{Box("fraDeductions", "Deductions"),
                 Form{{"E.S.I.:", figures.Add("lblWESI", &R::ESI)},
                      {"P.F.:", figures.Add("lblWPF", &R::PF)},
                      {"Professional Tax:", figures.Add("lblProfessionalTax", &R::ProfessionalTax)},
                      {"Advance:", figures.Add("lblAdvance", &R::Advance)},
                      {"Income Tax:", figures.Add("lblIncomeTax", &R::IncomeTax)},
                      {"Edu.Cess:", figures.Add("lblEduCess", &R::EduCess)},
                      {"LIC:", figures.Add("lblLIC", &R::LIC)},
                      {"Insurance:", figures.Add("lblInsurance_Amount", &R::Insurance_Amount)},
                      {"Other Deduction:", Row{Stretch{}, txtOtherDeduction}}}};
}

LayoutItem WageDetailPage::Applicables()
{
    // Creates the box and binds it to flags rather than entries, which keeps it out of Read_Into.
    const auto flag = [this](const char* name, const char* caption, bool WageRow::*member) {
        auto* check = Named<QCheckBox>(name, caption);
        flags.Bind(check, member);
        return check;
    };
    auto* fraApplicables = Named<QWidget>("fraApplicables");
    // Disabling the parent disables every check box inside it, so the flags can be seen but not
    // changed on this page.
    fraApplicables->setEnabled(false);
    const Column checks{
        Row{flag("chkESIApplicable", "ESI Applicable", &R::InsuranceApplicable),
            flag("chkPFApplicable", "PF Applicable", &R::PFApplicable)},
        Row{flag("chkIsShowinWagesRegister", "Wages Register", &R::IsShowinWagesRegister),
            flag("chkIsProfessionalTaxApplicable", "Prof.Tax Appli.", &R::IsProfessionalTaxApplied)},
        flag("chkIsESIFixedDecutionAmount", "ESI Fixed Decution Amount", &R::IsESIFixedDecutionAmount),
        flag("chkIsPFFixedDecutionAmount", "PF Fixed Decution Amount", &R::IsPFFixedDecutionAmount),
        flag("chkIsDeduct_EmployerPFContribution", "Deduct Employer PF Contribution\nin the Salary",
             &R::IsDeduct_EmployerPFContribution)};
    return Column{Frame{fraApplicables, checks}, Stretch{}, "Note: PF on Net Salary (Basic+DA)"};
}

LayoutItem WageDetailPage::Contribution_And_Totals()
{
    // Both labels are held in variables only to receive their tooltips before they are placed.
    AmountLabel* const lblOAccNo1 = figures.Add("lblOAccNo1", &R::OAccNo1);
    AmountLabel* const lblOAccNo10 = figures.Add("lblOAccNo10", &R::OAccNo10);
    lblOAccNo1->setToolTip("Account No. 1");
    lblOAccNo10->setToolTip("Account No. 10");
    return Column{Group{Box("fraContribution", "Employer Contribution"),
                        Form{{"E.S.I.:", figures.Add("lblOESI", &R::OESI)},
                             {"P.F.: (A.n.1)", lblOAccNo1},
                             {"P.F.: (A.n.10)", lblOAccNo10}}},
                  Stretch{},
                  Form{{"Total Earnings:", figures.Add("lblTotal_Earnings", &R::Total_Earnings)},
                       {"Total Deductions:", figures.Add("lblTotal_Deductions", &R::Total_Deductions)},
                       {Bold_Label("Net Pay:"), figures.Add("lblNetPay", &R::NetPay)}}};
}

// Show_Figures must come last: it walks the rows already in the grid. Called before Set_Rows, it
// would still see the previous employee's rows; with five of them and three new allowances, it
// would ask for an allowance at position 3 that does not exist.
void WageDetailPage::Show(const EmployeeDetail& detail, int totalDays)
{
    lblTotalDays->Set_Value(totalDays);
    txtAbsentDays->Set_Value(detail.absentDays);
    entries.Show(detail.row);
    flags.Show(detail.row);
    sprAllowance_Employee->Set_Rows(detail.row.allowances);
    Show_Figures(detail);
}

void WageDetailPage::Show_Figures(const EmployeeDetail& detail)
{
    figures.Show(detail.row);
    leave.Show(detail);
    // Written only when the value differs, so that a recalculation which agrees with the typed
    // number leaves the box untouched. The other entry boxes are not refreshed here at all.
    if (txtOtherDeduction->Value() != detail.row.OtherDeduction)
        txtOtherDeduction->Set_Value(detail.row.OtherDeduction);
    // Rows are matched by position, so the detail must hold at least as many allowances as the
    // grid, in the same order. Updating each row in place avoids loading the whole grid again with
    // Set_Rows.
    for (int row = 0; row < sprAllowance_Employee->Row_Count(); ++row)
        sprAllowance_Employee->Set_Row(row, detail.row.allowances.at(row));
}

// Overwrites only absent days, the three bound entries and the allowances; the rest of the detail
// keeps its values. The allowance list is replaced as a whole by the grid's rows.
void WageDetailPage::Read_Into(EmployeeDetail& detail) const
{
    detail.absentDays = txtAbsentDays->Value();
    entries.Read_Into(detail.row);
    detail.row.allowances = sprAllowance_Employee->Rows();
}
