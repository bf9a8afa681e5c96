#pragma once

#include "database/tables/Employees.h"
#include "wages/RegisterRow.h"
#include "wages/WageMonth.h"

/// The working copy of one register row while it is shown, entered or edited.
class EmployeeDetail {
public:
    /// Nobody's yet.
    EmployeeDetail() = default;
    /// A row of the register, with its figures as they stand.
    EmployeeDetail(Database& db, const WageMonth& month, RegisterRow shown);

    /// Starts again from the master, without incentive or overtime. What has been typed stays.
    void Load_Employee(Database& db, const WageMonth& month, const Employee& employee);

    /// After a change of the absent days, the other deduction or an allowance's value. More absent days
    /// than the month has leave the working days as they were.
    void Recalculate(Database& db, const WageMonth& month);

    [[nodiscard]] Currency Calculate_Leave_Remaining() const;
    /// Whether leave is declared this month although the year's is used up.
    [[nodiscard]] bool Has_Excess_Leave() const;

    RegisterRow row;
    Currency absentDays;
    Currency leaveApplied; ///< In the other saved months of the calendar year.

private:
    /// As loaded. One that did not fit a half-typed number of days must come back when it does.
    struct Deductions {
        Currency incomeTax;
        Currency lic;
        Currency insurance;
    };
    Deductions due;
};

[[nodiscard]] std::optional<Employee> Find_By_SlNo(Database& db, int firmID, int slNo);
[[nodiscard]] bool Has_Left_Before(const Employee& employee, QDate day);
