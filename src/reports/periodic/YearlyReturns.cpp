/*
 * Builds the requests for the yearly provident fund papers, whose templates read the saved tables
 * themselves through the selection given here. Each function states its template, table and rows,
 * and With_Firm_And_Period adds the three formulas that they share. The category is applied in two
 * ways: to the employee's present flags for the first part of Form 3A, and to each month's
 * deductions where wage rows are listed.
 */
#include "reports/periodic/YearlyReturns.h"

#include "database/tables/Wages.h"
#include "database/tables/WorkTables.h"
#include "platform/values/DateText.h"
#include "platform/values/Rounding.h"

namespace {

/// By the flags that the employee has now.
QString Get_Category_Employees_Table(Category category)
{
    // ESI and PF each mean that one alone: an employee with both flags is found only under
    // ESIAndPF.
    switch (category) {
    case Category::ESI:
        return "{Employees.InsuranceApplicable} = TRUE AND {Employees.PFApplicable} = FALSE";
    case Category::PF:
        return "{Employees.PFApplicable} = TRUE AND {Employees.InsuranceApplicable} = FALSE";
    case Category::ESIAndPF:
        return "{Employees.InsuranceApplicable} = TRUE AND {Employees.PFApplicable} = TRUE";
    case Category::NoESIOrPF:
        return "{Employees.InsuranceApplicable} = FALSE AND {Employees.PFApplicable} = FALSE";
    case Category::All:
        break;
    }
    return {};
}

/// By what each month deducted. "NO ESI OR PF" narrows nothing here.
QString Get_Category_WagesRegister_Table(Category category)
{
    // A month with ESI of 120 and PF of 0 falls under ESI; once PF is above 0 as well, it falls
    // under ESIAndPF instead. The same employee can therefore pass in one month and not in the
    // next.
    switch (category) {
    case Category::ESI:
        return "{WagesRegister.ESI} > 0 AND {WagesRegister.PF} <= 0";
    case Category::PF:
        return "{WagesRegister.PF} > 0 AND {WagesRegister.ESI} <= 0";
    case Category::ESIAndPF:
        return "{WagesRegister.ESI} > 0 AND {WagesRegister.PF} > 0";
    // Handled together with All, so that choice lists every wage row of the firm and period.
    case Category::NoESIOrPF:
    case Category::All:
        break;
    }
    return {};
}

// The firm and period come first, then the category's test on the same rows.
Selection Select_Wages(const ReportChoice& choice)
{
    return choice.Select_Months("WagesRegister").And(Get_Category_WagesRegister_Table(choice.category));
}

/// That of the firm's earliest saved month of the period.
Currency Statutory_Rate(Database& db, const ReportChoice& choice)
{
    // Ordering by date makes First return the earliest month, so a rate that changed later in the
    // period is not seen.
    const auto month = monthlyRecordTable.First(
        db, QString("WHERE %1 ORDER BY WageDate").arg(ReportChoice::condition), choice.Values());
    // With no saved month in the period, the rate is a default Currency.
    return month ? To_Currency(As_Decimal(month->rates.StatutoryRate)) : Currency();
}

// Takes the request by value, appends to its formulas and hands it back, so those the caller has
// set stay in front. A caller must not set these three names itself.
ReportRequest With_Firm_And_Period(const ReportChoice& choice, ReportRequest request)
{
    request.formulas.emplace_back("FirmName", choice.firmName);
    request.formulas.emplace_back("PeriodFrom", choice.period.From_Text());
    request.formulas.emplace_back("PeriodTo", choice.period.To_Text());
    return request;
}

} // namespace

ReportRequest Prepare_Year_Letter(Database&, const ReportChoice& choice)
{
    return With_Firm_And_Period(
        choice, {.templateName = "YearLetter.Rpt",
                 .table = "FirmDetails",
                 .title = "Letter",
                 .formulas = {{"ReportDate", Format_Date(choice.reportDate)}, {"RefNo", choice.refNo}},
                 .selection = choice.Select_Firm()});
}

// One monthly record is selected for each month the firm saved; the category is not considered.
ReportRequest Prepare_Year_Form12A(Database&, const ReportChoice& choice)
{
    return With_Firm_And_Period(choice, {.templateName = "YearForm12A.Rpt",
                                         .table = "MonthlyRecord",
                                         .title = "Form-12A",
                                         .selection = choice.Select_Months("MonthlyRecord")});
}

// Selects employees and not wage rows, so the period limits the statutory rate but not who is
// listed.
ReportRequest Prepare_Form3A_1(Database& db, const ReportChoice& choice)
{
    Selection employees{"{Employees.FirmID} = ?", {Currency(choice.firmID)}};
    return With_Firm_And_Period(choice,
                                {.templateName = "YearForm3A(1).Rpt",
                                 .table = "Employees",
                                 .title = "Form3A(1)",
                                 .formulas = {{"StatutoryRate", Statutory_Rate(db, choice)}},
                                 .selection = employees.And(Get_Category_Employees_Table(choice.category))});
}

// Here the rows are months of wages, chosen by what was deducted in them. The employees can thus
// differ from those of the first part when a flag was changed later.
ReportRequest Prepare_Form3A_2(Database&, const ReportChoice& choice)
{
    return With_Firm_And_Period(choice, {.templateName = "YearForm3A(2).Rpt",
                                         .table = "WagesRegister",
                                         .title = "Form-3A",
                                         .selection = Select_Wages(choice)});
}

ReportRequest Prepare_Form6A_1(Database& db, const ReportChoice& choice)
{
    // The table is only emptied here; the rows of this report come from WagesRegister.
    halfYearlyWorkTable.Delete_All(db);
    // The rate is rounded for this form, while Form 3A passes it on as stored. The added test on
    // Employees.FirmID leaves out wages the firm paid to someone whose employee record now names
    // another firm.
    return With_Firm_And_Period(
        choice, {.templateName = "YearForm6A(1).Rpt",
                 .table = "WagesRegister",
                 .title = "Form-6A",
                 .formulas = {{"StatutoryRate", Round_Half_Even(Statutory_Rate(db, choice))}},
                 .selection = Select_Wages(choice).And("{Employees.FirmID} = ?", {Currency(choice.firmID)})});
}

// Uses the same monthly records as Form 12A, with another template and title.
ReportRequest Prepare_Form6A_2(Database&, const ReportChoice& choice)
{
    return With_Firm_And_Period(choice, {.templateName = "YearForm6A(2).Rpt",
                                         .table = "MonthlyRecord",
                                         .title = "Form-6A",
                                         .selection = choice.Select_Months("MonthlyRecord")});
}
