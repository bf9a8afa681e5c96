#pragma once

#include "platform/sheet/Sheet.h"
#include "reports/monthly/MonthChoice.h"

/// Five columns with a total. These two always give the employee's first bank account.
[[nodiscard]] Sheet Fill_BankStatement_Salary_Details_ZHQ(Database& db, const MonthChoice& choice);
[[nodiscard]] Sheet Fill_BankStatement_Bonus_Details(Database& db, const MonthChoice& choice);

/// A letter with its own heading: the active accounts, then what is due to the departments.
[[nodiscard]] Sheet Fill_BankStatement_Salary_Details_MDLFAX(Database& db, const MonthChoice& choice,
                                                             QDate today);
