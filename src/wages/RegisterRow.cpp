/*
 * Turns a master record into the starting point of a register row and converts day counts between
 * the stored float and the decimal used for arithmetic. Fill_Employee_Fields copies and rounds but
 * works out no wages, so its result still has to go through Calculate_Wages.
 */
#include "wages/RegisterRow.h"

#include "database/tables/Employees.h"
#include "platform/values/Rounding.h"

RegisterRow Fill_Employee_Fields(const Employee& employee, int days)
{
    const auto paise = [](Currency amount) { return Round_Half_Away(amount, 2); };
    const auto percentage = [](double value) {
        return static_cast<float>(Round_Half_Away(value, 2).To_Double());
    };

    RegisterRow row;
    row.EmployeeID = employee.ID;
    row.SlNo = employee.SlNo;
    row.OrderingNo = employee.OrderingNo;
    row.Name = employee.Name;
    row.PFAccountNo = employee.PFAccountNo;
    row.Department = employee.Department;
    row.Designation = employee.Designation;
    // A full month, from which the callers take off the absent days.
    row.WorkingDays = static_cast<float>(days);
    row.LeaveDaysPerYear = Stored_Days(Shown_Days(employee.LeaveDaysPerYear));

    // Left unrounded, like the DA percentage below, while the other pay figures are cut to two
    // decimals.
    row.Basic_Pay = employee.BasicPay;
    row.GrossSalary = paise(employee.GrossSalary);
    row.DA_Percentage = static_cast<float>(employee.DA_Percentage);
    row.HRA_Percentage = percentage(employee.HRA_Percentage);
    row.CCA = paise(employee.CCA);
    row.SpecialAllowance = paise(employee.SpecialAllowance);
    row.Travelling_Allowance = paise(employee.Travelling_Allowance);
    row.Food_Allowance = paise(employee.Food_Allowance);

    // These are the amounts due; Calculate_Wages later sets to 0 those that the earnings do not
    // cover.
    row.IncomeTax = paise(employee.IncomeTax);
    row.EduCess_Percentage = percentage(employee.EduCess_Percentage);
    row.LIC = paise(employee.LIC);
    row.Insurance_Amount = paise(employee.Insurance_Amount);

    row.InsuranceApplicable = employee.InsuranceApplicable;
    row.IsESIFixedDecutionAmount = employee.IsESIFixedDecutionAmount;
    row.ESIFixedDecutionAmount = employee.ESIFixedDecutionAmount;
    row.PFApplicable = employee.PFApplicable;
    row.IsPFFixedDecutionAmount = employee.IsPFFixedDecutionAmount;
    row.PFFixedDecutionAmount = employee.PFFixedDecutionAmount;
    row.IsDeduct_EmployerPFContribution = employee.IsDeduct_EmployerPFContribution;
    row.IsProfessionalTaxApplied = employee.IsProfessionalTaxApplicable;
    row.IsShowinWagesRegister = employee.IsShowinWagesRegister;
    return row;
}

// An exact half goes away from zero: 25.25 becomes 25.3.
Currency Shown_Days(float days)
{
    return Round_Half_Away(As_Decimal(days), 1);
}

// Does not round by itself; where one decimal must be ensured, the count goes through Shown_Days
// first.
float Stored_Days(Currency days)
{
    return static_cast<float>(days.To_Double());
}
