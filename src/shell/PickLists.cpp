/*
 * Reads employees and allowances for the pick screens. Both employee queries append their own
 * condition and order to one shared SELECT, whose first placeholder is the firm, so each caller
 * puts the firm ID first in its values.
 */
#include "shell/PickLists.h"

#include "platform/values/Text.h"

namespace {

// clauses is joined directly behind the WHERE condition, so it begins with a space and, for a
// further condition, with AND.
std::vector<ListedEmployee> Select_Employees(Database& db, const QString& clauses, const SqlValues& values)
{
    return db.Records("SELECT ID, SlNo, PFAccountNo, InsuranceNo, Name FROM Employees WHERE FirmID = ?" +
                          clauses,
                      values, &ListedEmployee::ID, &ListedEmployee::SlNo, &ListedEmployee::PFAccountNo,
                      &ListedEmployee::InsuranceNo, &ListedEmployee::Name);
}

} // namespace

// Working means that DOR is null. A text other than the two compared here, such as [BOTH], adds no
// condition.
QString Get_Status_Filter(const QString& status)
{
    if (Is_Same_Text(status, workingStatus))
        return " AND DOR IS NULL";
    return Is_Same_Text(status, resignedStatus) ? " AND DOR IS NOT NULL" : "";
}

std::vector<ListedEmployee> List_Employees(Database& db, int firmID, const QString& status)
{
    return Select_Employees(db, Get_Status_Filter(status) + " ORDER BY SlNo", {firmID});
}

std::vector<ListedEmployee> Search_Employees(Database& db, int firmID, const char* column,
                                             const QString& prefix)
{
    if (prefix.isEmpty())
        return Select_Employees(db, " ORDER BY PFAccountNo, SlNo", {firmID});
    // A column name cannot be bound, so it becomes part of the statement and callers pass a fixed
    // name; only the prefix is bound.
    return Select_Employees(db, QString(R"( AND %1 LIKE ? ESCAPE '\' ORDER BY SlNo)").arg(column),
                            {firmID, Like_Prefix(prefix)});
}

std::vector<Choice> Search_Allowances(Database& db, const QString& prefix)
{
    return db.Records(R"(SELECT ID, Name FROM Allowances WHERE Name LIKE ? ESCAPE '\' ORDER BY Name)",
                      {Like_Prefix(prefix)}, &Choice::id, &Choice::text);
}
