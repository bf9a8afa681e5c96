/*
 * Builds the request for Form U from totals worked out here, so the template receives finished
 * figures as formulas and selects only the firm's own record. Days and hours come from
 * WagesRegister separately for men and women, the firm's working days from MonthlyRecord, and the
 * head counts from the joining and leaving dates in Employees.
 */
#include "reports/periodic/FormU.h"

#include "core/Lookups.h"
#include "platform/values/DateText.h"
#include "platform/values/Rounding.h"

namespace {

// One sex's totals over the whole period, each rounded once after the summing.
struct Worked {
    Currency days;
    Currency hours;
};

/// A wage row counts the days on which the firm worked, less the employee's absences.
Worked Sum_Work(Database& db, const ReportChoice& choice, const QString& sex, const QString& hoursColumn)
{
    // With 26 working days of the firm, 30 total days and 28 days credited to the employee, the
    // absence is 2 and the row counts 24 days.
    const QString days = "(WorkingDays_Actual - (TotalDays - WorkingDays))";
    const QString condition =
        QString("%1 AND EmployeeID IN (SELECT ID FROM Employees WHERE Sex = ?)").arg(ReportChoice::condition);
    // The values follow the question marks: the three of ReportChoice::condition come first, then
    // the sex in the subquery.
    SqlValues values = choice.Values();
    values.emplace_back(sex);
    const auto sum = [&](const QString& term) {
        return Round_Half_Even(
            Get_Name_Or_Value<double>(db, "SUM(" + term + ")", "WagesRegister", condition, values));
    };
    // Hours are multiplied row by row before the sum, so a month with a different working day
    // keeps its own weight.
    return {.days = sum(days), .hours = sum(days + " * " + hoursColumn)};
}

} // namespace

ReportRequest Prepare_Form_U(Database& db, const ReportChoice& choice)
{
    const QDate start = choice.period.from;
    const QDate end = choice.period.Last_Day();
    // Each condition must hold exactly two marks, both filled with the same day. Someone who joins
    // on the first day is not counted at the beginning, while someone who leaves on it is; at the
    // end, a joiner of the last day counts and a leaver of that day does not.
    const auto headCount = [&](const QString& condition, QDate day) {
        return Currency(
            Get_RecordsCount(db, "Employees", "FirmID = ? AND " + condition, {choice.firmID, day, day}));
    };
    const auto workingDays = Get_Name_Or_Value<double>(db, "SUM(WorkingDays_Actual)", "MonthlyRecord",
                                                       ReportChoice::condition, choice.Values());
    const auto salary = Get_Name_Or_Value<Currency>(db, "SUM(NetSalary)", "WagesRegister",
                                                    ReportChoice::condition, choice.Values());
    const Worked men = Sum_Work(db, choice, "Male", "WorkingHoursPerDay_Men");
    const Worked women = Sum_Work(db, choice, "Female", "WorkingHoursPerDay_Women");

    return {.templateName = "FormU.Rpt",
            .table = "FirmDetails",
            .title = "FORM U",
            .formulas =
                {
                    {"FirmName", choice.firmName},
                    {"Report_Beginning_Year", Format_Date(start, u"dd-MM-yyyy")},
                    {"Report_Ending_Year", Format_Date(end, u"dd-MM-yyyy")},
                    {"Count_Employees_At_The_Beginning",
                     headCount("DOJ < ? AND (DOR IS NULL OR DOR >= ?)", start)},
                    {"Count_Employees_At_The_End", headCount("DOJ <= ? AND (DOR IS NULL OR DOR > ?)", end)},
                    {"TotalWorkingDays_Year", Round_Half_Even(workingDays)},
                    {"WorkedDays_Men", men.days},
                    {"WorkedDays_Women", women.days},
                    {"WorkedHours_Men", men.hours},
                    {"WorkedHours_Women", women.hours},
                    {"TotalSalary", salary},
                },
            .selection = choice.Select_Firm()};
}
