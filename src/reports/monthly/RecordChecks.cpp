/*
 * Tells whether a report has something to print, by counting the rows that meet an SQL condition.
 * The conditions come mostly from the builders in MonthFilters.h and are narrowed here to what a
 * report lists. The selections in MonthRequests.cpp are written separately in the report's syntax,
 * so a change to one side calls for a look at the other.
 */
#include "reports/monthly/RecordChecks.h"

#include "core/Lookups.h"
#include "reports/monthly/MonthFilters.h"

namespace {

bool Has_Rows(Database& db, const QString& table, const Condition& condition)
{
    return Get_RecordsCount(db, table, condition.text, condition.values) > 0;
}

Condition Get_Listed_Condition(const MonthChoice& choice, Listed listed)
{
    if (listed == Listed::PaidByBank)
        return Get_Bank_Condition(choice);
    Condition condition = Get_Member_Condition(choice);
    // PaidByBank has already returned, so this applies to Shown and ShownOfEmployee. With an
    // employee ID of 0 those two give the same condition.
    if (listed != Listed::All)
        condition.And("W.IsShowinWagesRegister = 1");
    if (listed == Listed::ShownOfEmployee && choice.employeeID != 0)
        condition.And("E.ID = ?", {choice.employeeID});
    return condition;
}

// Drops category, department and employee, because Forms 5 and 10 are selected for the whole firm.
MonthChoice Whole_Firm(const MonthChoice& choice)
{
    return {.firmID = choice.firmID, .month = choice.month};
}

} // namespace

bool Is_WagesRegister_Found(Database& db, const MonthChoice& choice)
{
    return Has_Rows(db, "WagesRegister", Get_Filter_Condition(choice));
}

bool Is_WagesRegister_Found(Database& db, const MonthChoice& choice, Listed listed)
{
    // The second count runs only when the first finds nothing.
    return Is_WagesRegister_Found(db, choice) ||
           Has_Rows(db, With_Employees("WagesRegister"), Get_Listed_Condition(choice, listed));
}

bool Is_BonusRegister_Found(Database& db, const MonthChoice& choice)
{
    const bool anyCategory = choice.category == Category::All || choice.category == Category::NoESIOrPF;
    // With no department and no fund category, one BonusRegister row of the firm and date is
    // enough. Otherwise a detail row that meets the bank condition is needed.
    if (anyCategory && !choice.department &&
        Has_Rows(db, "BonusRegister", {"FirmID = ? AND EntryDate = ?", {choice.firmID, choice.month}}))
        return true;
    return Has_Rows(db, With_Employees("BonusRegister_Details"), Get_Bank_Condition(choice, "EntryDate"));
}

bool Is_Joiner_Found(Database& db, const MonthChoice& choice)
{
    return Has_Rows(db, "Employees", Get_Movement_Condition(Whole_Firm(choice), "DOJ"));
}

bool Is_PF_Leaver_Found(Database& db, const MonthChoice& choice)
{
    return Has_Rows(db, "Employees",
                    Get_Movement_Condition(Whole_Firm(choice), "DOR").And("PFApplicable = 1"));
}
