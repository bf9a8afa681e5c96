/*
 * Builds a month's register from the employee master and the month's inputs. The inputs are first
 * loaded into tables keyed by employee, then each employee's row is filled, given his inputs and
 * passed to Calculate_Wages. An employee missing from a table gets its default value, so no input
 * means no absence and no extra pay.
 */
#include "wages/NewRegister.h"

#include "core/Dates.h"
#include "database/tables/Employees.h"
#include "database/tables/MonthInputs.h"
#include "platform/values/Rounding.h"
#include "wages/WageInputs.h"

namespace {

/// Of several entries of one employee the first counts.
template <class Entry>
QHash<int, Entry> By_Employee(const std::vector<Entry>& entries)
{
    QHash<int, Entry> first;
    for (const Entry& entry : entries) {
        if (!first.contains(entry.EmployeeID))
            first.insert(entry.EmployeeID, entry);
    }
    return first;
}

} // namespace

std::vector<RegisterRow> Create_New_Register(Database& db, const WageMonth& month)
{
    const QDate end = Get_Last_Date(month.start);
    const auto leave = By_Employee(
        leaveDaysTable.Select(db, "WHERE FirmID = ? AND EntryDate = ? ORDER BY rowid", month.Key()));
    // Not narrowed to the firm, which does no harm, as entries are only looked up by the ID of a
    // selected employee.
    const auto incentives =
        By_Employee(incentiveTable.Select(db, "WHERE EntryDate = ? ORDER BY rowid", {month.start}));
    const auto overTime =
        Sum_By_Employee(db, "Amount", "OverTime", "EntryDate BETWEEN ? AND ?", {month.start, end});
    const auto fixedAllowances = Sum_By_Employee(db, "Valued", "EmployeesAllowance", "Type = 'Amount'", {});
    const auto dues = Load_Month_Dues(db, month);
    auto allowances = Load_Employee_Allowances(db, month.firmID);
    // Someone who joins on the month's last day or leaves on its first still gets a row.
    const std::vector<Employee> employees = employeeTable.Select(
        db,
        "WHERE FirmID = ? AND (DOJ <= ? OR DOJ IS NULL) AND (DOR >= ? OR DOR IS NULL) ORDER BY SlNo, rowid",
        {month.firmID, end, month.start});

    std::vector<RegisterRow> rows;
    rows.reserve(employees.size());
    for (const Employee& employee : employees) {
        const int id = employee.ID;
        RegisterRow& row = rows.emplace_back(Fill_Employee_Fields(employee, month.Days()));
        row.allowances = allowances.take(id);
        // This must be set before Calculate_Wages, which replaces the total only if an allowance
        // is a percentage.
        row.TotalAllowances = Round_Half_Away(fixedAllowances.value(id), 2);
        row.Incentive = Round_Half_Away(incentives.value(id).Amount, 2);
        row.OverTime = Round_Half_Away(overTime.value(id), 2);
        row.WorkingDays -= leave.value(id).AbsentDays;
        Calculate_Wages(row, month, dues.value(id));
        // Rounded only after the wages are worked out: 0.25 days absent of 30 are paid as 29.75
        // but stored as 29.8.
        row.WorkingDays = Stored_Days(Shown_Days(row.WorkingDays));
        row.WeeklyOff = Stored_Days(Shown_Days(leave.value(id).WeeklyOffDays));
    }
    return rows;
}
