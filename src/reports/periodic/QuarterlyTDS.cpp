/*
 * Fills Reports_HalfYearly with a row for each chosen employee and month, then requests the TDS
 * report under a subtitle naming the financial year and quarter. The rows must be in place before
 * the report is shown.
 */
#include "reports/periodic/QuarterlyTDS.h"

#include "core/Dates.h"
#include "database/tables/WorkTables.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Failure.h"

namespace {

void Database_Update(Database& db, const ReportChoice& choice)
{
    const Period& period = choice.period;
    Transaction transaction(db);
    halfYearlyWorkTable.Delete_All(db);
    // Each pass adds the same employees under another month: one paid only in May still gets
    // April, May and June.
    for (QDate month = period.from; month <= period.to; month = month.addMonths(1)) {
        // The month stands in the select list, so its value comes before those of the condition.
        db.Execute(QString("INSERT INTO Reports_HalfYearly (EmployeeID, FirmID, WageDate) "
                           "SELECT DISTINCT EmployeeID, FirmID, ? FROM WagesRegister WHERE %1%2")
                       .arg(ReportChoice::condition, Get_Category_Filter(choice.category)),
                   {month, choice.firmID, period.from, period.to});
    }
    transaction.Commit();
}

} // namespace

ReportRequest Prepare_Quarterly_TDS(Database& db, const ReportChoice& choice, int openingYear)
{
    In_Routine("Report: Quarterly", "Database_Update", [&] { Database_Update(db, choice); });
    // Without a working financial year, the year is derived from the first month of the period. An
    // opening year of 2024 is printed as 2024-2025.
    const int year = openingYear != 0 ? openingYear : Get_Opening_Year(choice.period.from);
    const QString subTitle = QString("ETDS Details %1-%2 (%3)")
                                 .arg(year)
                                 .arg(year + 1)
                                 .arg(Get_Quarter_Name(choice.period.from.month()));
    return {.templateName = "TDS.Rpt",
            .table = "WagesRegister",
            .title = "TDS",
            .formulas = {{"FirmName", choice.firmName}, {"SubTitle", subTitle}}};
}
