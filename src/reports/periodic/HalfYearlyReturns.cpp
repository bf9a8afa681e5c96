/*
 * Builds the requests for the half-yearly insurance papers. The letter and the first page of Form
 * 6 read saved tables directly, while the second page and Form 7 first refill a work table that
 * their template then prints. The work tables are shared, so each refill replaces what an earlier
 * report left there. The client's rule for ESI wages reaches the figures as a function, defined on
 * the database for the refills and passed along with the request for the first page.
 */
#include "reports/periodic/HalfYearlyReturns.h"

#include "database/tables/Wages.h"
#include "database/tables/WorkTables.h"
#include "platform/sql/Transaction.h"
#include "platform/values/DateText.h"
#include "platform/values/Rounding.h"
#include "wages/WageFunctions.h"

namespace {

// Form7 has this many numbered groups of columns, and the month headings are counted by it too.
constexpr int monthsInHalfYear = 6;

// Leaves one row for each employee with wages in the period. The category is tested on each wage
// row, so a month that does not fit adds nothing to the sums.
void Fill_Employee_Totals(Database& db, const ReportChoice& choice, const Client& client)
{
    // The function has to be defined before the insert runs, as esiWagesOfRow is part of the
    // statement.
    db.Define(ESI_Wages_Function(client));
    // Emptying and refilling are committed together, so a failed insert does not leave the table
    // half done.
    Transaction transaction(db);
    halfYearlyWorkTable.Delete_All(db);
    // TOTAL gives 0 when all its values are NULL, but SUM gives NULL, so the sums need IFNULL.
    // Grouping by employee alone is enough because the condition admits a single firm.
    db.Execute(
        QString("INSERT INTO Reports_HalfYearly "
                "(FirmID, EmployeeID, TotalWorkingDays, TotalNetSalary, TotalWESI, TotalOESI, TotalESIWages) "
                "SELECT FirmID, EmployeeID, TOTAL(WorkingDays), IFNULL(SUM(NetSalary), 0), "
                "IFNULL(SUM(ESI), 0), IFNULL(SUM(OESI), 0), IFNULL(SUM(%3), 0) "
                "FROM WagesRegister WHERE %1%2 GROUP BY EmployeeID")
            .arg(ReportChoice::condition, Get_Category_Filter(choice.category), esiWagesOfRow),
        choice.Values());
    transaction.Commit();
}

// Works in two steps: first one row for each employee, then one update for each month that fills
// that month's numbered columns. The rows must exist before the updates, which add none.
void Fill_Form7(Database& db, const ReportChoice& choice, const Client& client)
{
    db.Define(ESI_Wages_Function(client));
    Transaction transaction(db);
    form7WorkTable.Delete_All(db);
    // The category decides only who gets a row. The updates below do not test it, so an employee
    // who fits in one month still shows all six.
    db.Execute(QString("INSERT INTO Form7 (FirmID, EmployeeID) SELECT DISTINCT FirmID, EmployeeID "
                       "FROM WagesRegister WHERE %1%2 ORDER BY EmployeeID")
                   .arg(ReportChoice::condition, Get_Category_Filter(choice.category)),
               choice.Values());
    for (int group = 1; group <= monthsInHalfYear; ++group) {
        // A month without a wage row leaves its whole group NULL. The plus keeps the search on the employee's
        // index.
        const QDate month = choice.period.from.addMonths(group - 1);
        // The group number completes the column names: for a period from April, group 3 fills
        // Month3, DW3 and the rest from June. The first mark takes the month's name for display,
        // the second its date for the search.
        db.Execute(
            QString("UPDATE Form7 SET (Month%1, DW%1, WD%1, NS%1, ESI%1, OESI%1, EW%1) = "
                    "(SELECT ?, IFNULL(DailyWages, 0), IFNULL(WorkingDays, 0), IFNULL(NetSalary, 0), "
                    "IFNULL(ESI, 0), IFNULL(OESI, 0), %2 FROM WagesRegister W "
                    "WHERE W.EmployeeID = Form7.EmployeeID AND W.WageDate = ? AND +W.FirmID = Form7.FirmID)")
                .arg(group)
                .arg(esiWagesOfRow),
            {Month_Name(month.month()), month});
    }
    transaction.Commit();
}

/// Those of the firm's first month; when it did not save that month, another firm's, as all share the rates.
ContributionRates Opening_Rates(Database& db, const ReportChoice& choice)
{
    // The comparison FirmID <> ? is 0 for the chosen firm and 1 for others, so the firm's own
    // record sorts first; among the others the lowest rowid wins.
    const auto month = monthlyRecordTable.First(db, "WHERE WageDate = ? ORDER BY FirmID <> ?, rowid",
                                                {choice.period.from, choice.firmID});
    // When no firm saved that month, the rates are those of a default ContributionRates.
    return month ? month->rates : ContributionRates{};
}

} // namespace

ReportRequest Prepare_HalfYear_Letter(Database&, const ReportChoice& choice)
{
    return {.templateName = "HalfYearLetter.Rpt",
            .table = "FirmDetails",
            .title = "Covering Letter",
            .formulas = {{"ReportDate", Format_Date(choice.reportDate)},
                         {"WageDateFrom", Format_Date(choice.period.from)},
                         {"WageDateTo", Format_Date(choice.period.Last_Day())},
                         {"RefNo", choice.refNo},
                         {"FirmName", choice.firmName}},
            .selection = choice.Select_Firm()};
}

// Reads the monthly records as they stand, without a work table, and ignores the category.
ReportRequest Prepare_Form6_1(Database&, const ReportChoice& choice, const Client& client)
{
    return {.templateName = "HalfYearForm6(1).Rpt",
            .table = "MonthlyRecord",
            .title = "Form-6A",
            .formulas = {{"PeriodFrom", Format_Date(choice.period.from)},
                         {"PeriodTo", Format_Date(choice.period.Last_Day())},
                         {"ReportDate", choice.reportDate},
                         {"FirmName", choice.firmName}},
            .selection = choice.Select_Months("MonthlyRecord"),
            .functions = {ESI_Wages_Function(client)}};
}

ReportRequest Prepare_Form6_2(Database& db, const ReportChoice& choice, const Client& client)
{
    // The refill comes before the request is handed back, since the request names only the table
    // and not the rows.
    Fill_Employee_Totals(db, choice, client);
    const Period& period = choice.period;
    // No selection is needed: after the refill the table holds nothing but the chosen firm, period
    // and category. For April to September the parts are 04, 09 and the day 30.
    return {.templateName = "HalfYearForm6(2).Rpt",
            .table = "Reports_HalfYearly",
            .title = "Form-6A",
            .formulas = {{"ResignedFromMonth", Format_Date(period.from, u"MM")},
                         {"ResignedFromYear", Format_Date(period.from, u"yyyy")},
                         {"ResignedToMonth", Format_Date(period.to, u"MM")},
                         {"ResignedToYear", Format_Date(period.to, u"yyyy")},
                         {"ResignedToDay", Format_Date(period.Last_Day(), u"dd")},
                         {"PeriodFrom", period.From_Text()},
                         {"PeriodTo", period.To_Text()},
                         {"FirmName", choice.firmName}}};
}

ReportRequest Prepare_Form7(Database& db, const ReportChoice& choice, const Client& client)
{
    Fill_Form7(db, choice, client);
    // One pair of rates heads the whole form, even if they changed during the half-year.
    const ContributionRates rates = Opening_Rates(db, choice);
    ReportRequest request{.templateName = "Halfyearform7.Rpt",
                          .table = "Form7",
                          .title = "Form-7",
                          .formulas = {{"PeriodFrom", choice.period.From_Text()},
                                       {"PeriodTo", choice.period.To_Text()},
                                       {"WorkerESI", To_Currency(As_Decimal(rates.WorkerESI))},
                                       {"OwnerESI", To_Currency(As_Decimal(rates.OwnerESI))},
                                       {"FirmName", choice.firmName}},
                          .selection = choice.Select_Firm()};
    // The headings step through the months exactly as Fill_Form7 does, so Month1 names the month
    // whose figures are in group 1.
    for (int group = 1; group <= monthsInHalfYear; ++group) {
        request.formulas.emplace_back(QString("Month%1").arg(group),
                                      Month_Name(choice.period.from.addMonths(group - 1).month()).toUpper());
    }
    return request;
}
