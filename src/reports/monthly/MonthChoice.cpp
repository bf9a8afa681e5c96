/*
 * Supplies the month's caption and the lists of departments and paid employees from which a
 * MonthChoice is made.
 */
#include "reports/monthly/MonthChoice.h"

#include "core/Lookups.h"
#include "platform/values/DateText.h"

QString MonthChoice::Period(const QString& separator) const
{
    return Month_Name(month.month()) + separator + QString::number(month.year());
}

std::vector<Choice> Load_Report_Departments(Database& db)
{
    // A missing department is listed as the empty name, and spellings that differ only in case
    // make one entry.
    return Load_ComboValues_On_QueryBased(
        db,
        "SELECT DISTINCT UPPER(IFNULL(Department, '')) AS fDepartment FROM Employees ORDER BY fDepartment",
        {}, FirstEntry::AllOrNone);
}

std::vector<Choice> Load_Paid_Employees(Database& db, int firmID, QDate month)
{
    return Load_ComboValues_On_QueryBased(
        db,
        "SELECT Name, ID FROM Employees WHERE FirmID = ?1 AND ID IN "
        "(SELECT EmployeeID FROM WagesRegister WHERE FirmID = ?1 AND WageDate = ?2) "
        "ORDER BY SlNo",
        {firmID, month}, FirstEntry::AllOrNone);
}
