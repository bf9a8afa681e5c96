/*
 * Builds the column list through which a grid shows and exports register rows. Each column pairs a
 * title and a width with a member of RegisterRow, or with a small function for the yes/no members.
 * Most columns have width 0, which keeps their data in the grid without showing it.
 */
#include "wages/screens/RegisterColumns.h"

namespace {

using C = GridColumn<RegisterRow>;
using R = RegisterRow;

// Unpadded, so that whole numbers such as IDs and day counts carry no trailing zeros, while
// amounts keep their decimals.
constexpr NumberFormat plain{.decimals = Currency::places, .padded = false};

// Makes numeric columns only; hidden text columns pass the width 0 to C::Text themselves.
template <class Source>
C Hidden(const char* title, Source source)
{
    return C::Number(title, 0, source, plain);
}

// Gives 1 or 0, so that a flag can stand in a number column like the others.
C Flag(const char* title, bool WageRow::*flag)
{
    return Hidden(title, [flag](const R& row) { return row.*flag ? 1 : 0; });
}

} // namespace

std::vector<GridColumn<RegisterRow>> Set_Register_Columns()
{
    // The order is the order of the grid and its export. The serial number must stay first,
    // because slNoColumn is 0. Sl.No., Name, NetPay and Ordering No. have a width; Name also
    // stretches. NetPay leaves out the plain format and so takes the column's default one.
    return {
        C::Number("Sl.No.", 500, &R::SlNo, plain).Aligned(Qt::AlignLeft),
        Hidden("Emp.ID.", &R::EmployeeID),
        C::Text("PF No", 0, &R::PFAccountNo),
        C::Text("Name", 2200, &R::Name).Stretching(),
        C::Text("Department", 0, &R::Department),
        C::Text("Designation", 0, &R::Designation),
        Hidden("Basic Pay", &R::Basic_Pay),
        Hidden("Basic Rate", &R::Basic_Rate),
        Hidden("DA", &R::DA),
        Hidden("DailyWages", &R::DailyWages),
        Hidden("W.Days", &R::WorkingDays),
        Hidden("NetSalary", &R::NetSalary),
        Hidden("GrossSalary", &R::GrossSalary),
        Hidden("Other Dedu.", &R::OtherDeduction),
        C::Number("NetPay", 1100, &R::NetPay),
        Hidden("ESI", &R::ESI),
        Hidden("PF", &R::PF),
        Hidden("OESI", &R::OESI),
        Hidden("OPF(AC1)", &R::OAccNo1),
        Hidden("OPF(AC2)", &R::OAccNo10),
        Hidden("Total Allow", &R::TotalAllowances),
        Flag("ESIApplicable", &R::InsuranceApplicable),
        Flag("PFApplicable", &R::PFApplicable),
        Hidden("WeeklyOff", &R::WeeklyOff),
        Hidden("Commission", &R::Commission),
        Hidden("TurnOver Commission", &R::TurnOver_Commission),
        Hidden("Incentive", &R::Incentive),
        Hidden("O.T.", &R::OverTime),
        Hidden("Advance", &R::Advance),
        Hidden("Prof.Tax", &R::ProfessionalTax),
        Flag("Show In Wages Register", &R::IsShowinWagesRegister),
        Flag("Prof.Tax Applicable", &R::IsProfessionalTaxApplied),
        Flag("Is Deduct Employer PF Contribution", &R::IsDeduct_EmployerPFContribution),
        Hidden("HRA-%", &R::HRA_Percentage),
        Hidden("HRA", &R::HRA),
        Hidden("Income Tax", &R::IncomeTax),
        Hidden("EduCess_%", &R::EduCess_Percentage),
        Hidden("EduCess", &R::EduCess),
        Hidden("LIC", &R::LIC),
        Hidden("Tot.Earnings", &R::Total_Earnings),
        Hidden("Tot.Deductions", &R::Total_Deductions),
        Hidden("DA Percentage", &R::DA_Percentage),
        Flag("Is PF FixedDecutionAmount", &R::IsPFFixedDecutionAmount),
        Hidden("PF FixedDecutionAmount", &R::PFFixedDecutionAmount),
        Flag("Is ESI FixedDecutionAmount", &R::IsESIFixedDecutionAmount),
        Hidden("ESI FixedDecutionAmount", &R::ESIFixedDecutionAmount),
        Hidden("Leave Days-Yearly", &R::LeaveDaysPerYear),
        Hidden("Leave Days-Current", &R::LeaveDaysCurrent),
        Hidden("CCA", &R::CCA),
        Hidden("Special Allowance", &R::SpecialAllowance),
        Hidden("Travelling Allowance", &R::Travelling_Allowance),
        Hidden("Food Allowance", &R::Food_Allowance),
        Hidden("Insurance Amount", &R::Insurance_Amount),
        C::Number("Ordering No.", 500, &R::OrderingNo, plain).Aligned(Qt::AlignHCenter),
    };
}
