#pragma once

#include "database/tables/Wages.h"

struct Employee;

/// One allowance of one employee in the month.
struct MonthAllowance : WageAllowance {
    QString Name;

    [[nodiscard]] bool Is_Percentage() const { return Type == u"Percentage"; }
};

/// One employee of an open month: the wages, who earns them, and the allowances that are saved with them.
struct RegisterRow : WageRow {
    int SlNo = 0;
    int OrderingNo = 0;
    QString Name;
    QString PFAccountNo;
    QString Department;
    QString Designation;
    std::vector<MonthAllowance> allowances;

    /// Not stored: worked out from the row's figures whenever it is calculated or loaded.
    Currency Total_Earnings;
    Currency Total_Deductions;
};

/// The employee's pay and switches for a full month of `days`, not yet calculated.
[[nodiscard]] RegisterRow Fill_Employee_Fields(const Employee& employee, int days);

/// A day count as it is shown and stored: to one decimal.
[[nodiscard]] Currency Shown_Days(float days);
[[nodiscard]] float Stored_Days(Currency days);
