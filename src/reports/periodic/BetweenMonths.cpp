/*
 * Prepares the salary slip and the TDS report of one employee over a range of months, and loads
 * the firms and employees to choose from. The slip is described by its selection alone. The TDS
 * report first refills a work table with the employee's months and carries no selection of its
 * own.
 */
#include "reports/periodic/BetweenMonths.h"

#include "core/Lookups.h"
#include "core/StoredText.h"
#include "database/tables/WorkTables.h"
#include "platform/sql/Transaction.h"
#include "platform/values/DateText.h"

namespace {

void Database_Update(Database& db, const ReportChoice& choice, int employeeID)
{
    // Deletion and insertion share one transaction, and Commit is reached only when both have
    // succeeded. The table is emptied completely, so it holds the months of the latest employee
    // only.
    Transaction transaction(db);
    halfYearlyWorkTable.Delete_All(db);
    // DISTINCT gives one row for a date even if the employee has several wage rows on it. The
    // shared condition must take its values in the order firm, start, end, after the employee.
    db.Execute(QString("INSERT INTO Reports_HalfYearly (EmployeeID, FirmID, WageDate) "
                       "SELECT DISTINCT EmployeeID, FirmID, WageDate FROM WagesRegister "
                       "WHERE EmployeeID = ? AND %1 ORDER BY WageDate")
                   .arg(ReportChoice::condition),
               {employeeID, choice.firmID, choice.period.from, choice.period.to});
    transaction.Commit();
}

} // namespace

std::vector<Choice> Load_Firms_By_Name(Database& db)
{
    auto firms = Load_Firms(db);
    // Compares the encoded texts without regard to case, so the order can differ from that of the
    // names as shown. Names that compare equal keep the order in which they were loaded.
    std::ranges::stable_sort(firms, [](const Choice& a, const Choice& b) {
        return Encode_Text(a.text).compare(Encode_Text(b.text), Qt::CaseInsensitive) < 0;
    });
    return firms;
}

std::vector<Choice> Load_Firm_Employees(Database& db, int firmID, bool includeResigned)
{
    // When includeResigned is true, the OR holds for every employee of the firm. When it is false,
    // only those with no DOR and no transfer remain. The ID gives people of the same name a fixed
    // order.
    return Load_ComboValues_On_QueryBased(db,
                                          "SELECT Name, ID FROM Employees WHERE FirmID = ? "
                                          "AND (? OR (DOR IS NULL AND NOT IsTransfered)) ORDER BY Name, ID",
                                          {firmID, includeResigned});
}

ReportRequest Prepare_Period_SalarySlip(const ReportChoice& choice, int employeeID)
{
    return {.templateName = "SalarySlip.Rpt",
            .table = "WagesRegister",
            .title = "SALARY SLIP",
            .formulas = {{"FirmName", choice.firmName}},
            .selection = choice.Select_Months("WagesRegister")
                             .And("{WagesRegister.EmployeeID} = ?", {Currency(employeeID)})
                             .And("{WagesRegister.IsShowinWagesRegister} = TRUE")};
}

ReportRequest Prepare_Period_TDS(Database& db, const ReportChoice& choice, int employeeID)
{
    // Must come before the request is handed over, because the request itself names neither
    // employee nor period as a condition.
    In_Routine("Report: Month", "Database_Update", [&] { Database_Update(db, choice, employeeID); });
    // A period from April to September 2024 gives "TDS Details b/w April-2024 and September-2024".
    const QString subTitle = "TDS Details b/w " + Format_Date(choice.period.from, u"MMMM-yyyy") + " and " +
                             Format_Date(choice.period.to, u"MMMM-yyyy");
    return {.templateName = "TDS-2.Rpt",
            .table = "WagesRegister",
            .title = "TDS",
            .formulas = {{"FirmName", choice.firmName}, {"SubTitle", subTitle}}};
}
