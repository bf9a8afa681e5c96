/*
 * Reads the saved wage rows and monthly records that an enquiry lists, along with the years to
 * choose from, straight from the database on each call.
 */
#include "reports/periodic/Enquiries.h"

#include "core/Lookups.h"

std::vector<Choice> Load_Enquiry_Years(Database& db)
{
    // The stored date begins with its four-digit year, so "2024-04-01" gives the label "2024" and,
    // through the cast, the ID 2024.
    return Load_ComboValues_On_QueryBased(
        db, "SELECT Year, CAST(Year AS INTEGER) "
            "FROM (SELECT DISTINCT substr(WageDate, 1, 4) AS Year FROM WagesRegister) ORDER BY Year");
}

std::vector<WageRow> Load_Wage_History(Database& db, int employeeID, EnquiryRange range)
{
    return wagesRegisterTable.Select(db,
                                     "WHERE EmployeeID = ? AND WageDate BETWEEN ? AND ? ORDER BY WageDate",
                                     {employeeID, range.from, range.to});
}

std::vector<MonthlyRecord> Load_Contribution_History(Database& db, int firmID, EnquiryRange range)
{
    return monthlyRecordTable.Select(db, "WHERE FirmID = ? AND WageDate BETWEEN ? AND ? ORDER BY WageDate",
                                     {firmID, range.from, range.to});
}
