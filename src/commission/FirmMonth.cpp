/*
 * Finds the month's end and the employees whose service overlaps the month.
 */
#include "commission/FirmMonth.h"

#include "core/Dates.h"

QDate FirmMonth::End() const
{
    return Get_Last_Date(start);
}

std::vector<Payee> Load_Working_Employees(Database& db, const FirmMonth& month)
{
    // Joining on the last day or leaving on the first is enough.
    return db.Records<Payee>(
        "SELECT SlNo, ID, Name FROM Employees "
        "WHERE FirmID = ? AND DOJ <= ? AND (DOR >= ? OR DOR IS NULL) ORDER BY SlNo, rowid",
        {month.firmID, month.End(), month.start}, &Payee::SlNo, &Payee::ID, &Payee::Name);
}
