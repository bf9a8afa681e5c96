/*
 * Keeps one register row consistent while it is edited. The constructor derives the absent days
 * and the leave used from the row; Recalculate turns absent days back into working days and runs
 * Calculate_Wages. Load_Employee does both on a fresh object, which replaces this one only once
 * everything has succeeded.
 */
#include "wages/EmployeeDetail.h"

#include "core/Lookups.h"
#include "platform/values/Rounding.h"
#include "wages/WageInputs.h"

namespace {

// The month itself is left out, since Calculate_Leave_Remaining subtracts its leave separately,
// from the row as edited.
Currency Load_Leave_Summary(Database& db, int employeeID, QDate month)
{
    const auto days =
        Get_Name_Or_Value<float>(db, "SUM(LeaveDaysCurrent)", "WagesRegister",
                                 "EmployeeID = ? AND WageDate BETWEEN ? AND ? AND WageDate <> ?",
                                 {employeeID, QDate(month.year(), 1, 1), QDate(month.year(), 12, 1), month});
    return Shown_Days(days);
}

} // namespace

// Members are initialised in the order of their declaration, so row must stay declared before the
// others, which read it.
EmployeeDetail::EmployeeDetail(Database& db, const WageMonth& month, RegisterRow shown)
    : row(std::move(shown)),
      absentDays(month.Days() - Shown_Days(row.WorkingDays)),
      leaveApplied(Load_Leave_Summary(db, row.EmployeeID, month.start)),
      due{row.IncomeTax, row.LIC, row.Insurance_Amount}
{
    for (MonthAllowance& allowance : row.allowances) {
        if (allowance.Is_Percentage())
            allowance.Amount = Get_Allowance_Amount(allowance, row.NetSalary);
    }
    Calculate_Earnings_Deductions(row);
}

void EmployeeDetail::Load_Employee(Database& db, const WageMonth& month, const Employee& employee)
{
    EmployeeDetail loaded(db, month, Fill_Employee_Fields(employee, month.Days()));
    loaded.row.allowances = Load_Employee_Allowances(db, month.firmID, employee.ID).take(employee.ID);
    loaded.absentDays = absentDays;
    loaded.row.WeeklyOff = row.WeeklyOff;
    loaded.row.LeaveDaysCurrent = row.LeaveDaysCurrent;
    loaded.row.OtherDeduction = row.OtherDeduction;
    loaded.Recalculate(db, month);
    *this = std::move(loaded);
}

void EmployeeDetail::Recalculate(Database& db, const WageMonth& month)
{
    const MonthDues dues = Load_Month_Dues(db, month, row.EmployeeID).value(row.EmployeeID);
    if (absentDays <= month.Days())
        row.WorkingDays = Stored_Days(month.Days() - absentDays);
    // Calculate_Wages overwrites these with what was taken: an LIC of 500 against 300 of remaining
    // earnings becomes 0, and must be tried at 500 again next time.
    row.IncomeTax = due.incomeTax;
    row.LIC = due.lic;
    row.Insurance_Amount = due.insurance;

    // An edited row pays its allowances as the grid shows them, in whole rupees.
    for (MonthAllowance& allowance : row.allowances)
        allowance.Amount = Get_Allowance_Amount(allowance, row.NetSalary);
    // Calculate_Wages renews this total only when an allowance is a percentage, so a row of fixed
    // amounts alone depends on this line.
    row.TotalAllowances = Sum_Allowances(row, month.client);
    Calculate_Wages(row, month, dues);
}

// Of 12 days a year, with 10 applied elsewhere and 3 declared this month, -1 remains.
Currency EmployeeDetail::Calculate_Leave_Remaining() const
{
    return Shown_Days(row.LeaveDaysPerYear) - leaveApplied - Shown_Days(row.LeaveDaysCurrent);
}

bool EmployeeDetail::Has_Excess_Leave() const
{
    return row.LeaveDaysCurrent > 0 && Calculate_Leave_Remaining() < 0;
}

std::optional<Employee> Find_By_SlNo(Database& db, int firmID, int slNo)
{
    return employeeTable.First(db, "WHERE FirmID = ? AND SlNo = ? ORDER BY rowid", {firmID, slNo});
}

bool Has_Left_Before(const Employee& employee, QDate day)
{
    return employee.DOR.isValid() && employee.DOR < day;
}
