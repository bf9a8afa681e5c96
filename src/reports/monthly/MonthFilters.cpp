/*
 * Turns a MonthChoice into WHERE conditions for the monthly queries. Each function starts with the
 * firm and the date and adds clauses for category and department through And, which keeps the text
 * and its values in step. The conditions are not interchangeable: some name bare columns, others
 * need the aliases W and E that With_Employees sets up.
 */
#include "reports/monthly/MonthFilters.h"

#include "core/Dates.h"

Condition& Condition::And(const QString& clause, const SqlValues& clauseValues)
{
    text += " AND " + clause;
    // The marks are bound by position, so a clause's values must come in the order of its question
    // marks.
    values.insert(values.end(), clauseValues.begin(), clauseValues.end());
    return *this;
}

Condition Get_Filter_Condition(const MonthChoice& choice)
{
    Condition condition{"FirmID = ? AND WageDate = ?", {choice.firmID, choice.month}};
    // All and NoESIOrPF add no clause here.
    if (choice.category == Category::ESI)
        condition.And("ESI > 0 AND PF <= 0");
    else if (choice.category == Category::PF)
        condition.And("PF > 0 AND ESI <= 0");
    else if (choice.category == Category::ESIAndPF)
        condition.And("ESI > 0 AND PF > 0");
    if (choice.department)
        condition.And("EmployeeID IN (SELECT ID FROM Employees WHERE Department = ?)", {choice.department});
    return condition;
}

Condition Get_Movement_Condition(const MonthChoice& choice, const QString& dateColumn)
{
    Condition condition{"FirmID = ?", {choice.firmID}};
    // BETWEEN includes both ends, so movements on the first and the last day count.
    condition.And(dateColumn + " BETWEEN ? AND ?", {choice.month, Get_Last_Date(choice.month)});
    // Like the head count that these movements stand beside, "NO ESI OR PF" restricts nothing.
    if (choice.category != Category::NoESIOrPF)
        condition.text += Get_Category_Filter(choice.category);
    if (choice.department)
        condition.And("Department = ?", {choice.department});
    return condition;
}

Condition Get_Member_Condition(const MonthChoice& choice, const QString& dateColumn)
{
    Condition condition{"W.FirmID = ? AND W." + dateColumn + " = ?", {choice.firmID, choice.month}};
    // Separate tests instead of an else chain, so that ESIAndPF collects both clauses.
    if (choice.category == Category::ESI || choice.category == Category::ESIAndPF)
        condition.And("E.InsuranceApplicable = 1");
    if (choice.category == Category::PF || choice.category == Category::ESIAndPF)
        condition.And("E.PFApplicable = 1");
    if (choice.category == Category::NoESIOrPF)
        condition.And("E.InsuranceApplicable = 0 AND E.PFApplicable = 0");
    if (choice.department)
        condition.And("E.Department = ?", {choice.department});
    return condition;
}

Condition Get_Bank_Condition(const MonthChoice& choice, const QString& dateColumn)
{
    // An employee row that is gone gives NULL here, which is not 0, so its wages drop out as well.
    return Get_Member_Condition(choice, dateColumn).And("E.IsDontShowInBankStatement = 0");
}

QString With_Employees(const QString& table)
{
    return table + " W LEFT JOIN Employees E ON E.ID = W.EmployeeID";
}
