#pragma once

#include "wages/RegisterRow.h"
#include "wages/WageMonth.h"

/// What the commission and advance screens have settled for one employee and month, not yet rounded.
struct MonthDues {
    Currency bagSaleCommission;
    Currency billCommission;
    Currency turnOverCommission;
    Currency advance;
};

/// Works out every figure of the row from its pay, switches and working days. Each step goes on with the
/// rounded result of the one before, as a clerk does on paper.
///
/// IncomeTax, LIC, Insurance_Amount and OtherDeduction come in as what is to be deducted, and leave as
/// what was: 0 where the earnings did not cover it.
void Calculate_Wages(RegisterRow& row, const WageMonth& month, const MonthDues& dues);

/// What the row's ESI is charged on, also where the employee pays a fixed amount; nothing for one who is no
/// member. The returns print it as the wages.
[[nodiscard]] Currency Get_ESI_Wages(const WageRow& row, const Client& client);

/// The salary that decides the professional tax: the master's gross salary, which stands for HRA and the
/// fixed allowances unprorated, and the earnings that vary with the month.
[[nodiscard]] Currency Get_ProfTax_Salary(const WageRow& row);

/// Renews the two totals from the row's figures.
void Calculate_Earnings_Deductions(RegisterRow& row);

/// In whole rupees.
[[nodiscard]] Currency Get_Allowance_Amount(const MonthAllowance& allowance, Currency netSalary);
[[nodiscard]] Currency Sum_Allowances(const RegisterRow& row, const Client& client);
