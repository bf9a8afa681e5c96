#pragma once

#include "wages/Calculation.h"

#include <QHash>

// What a month's wages are worked out from, by employee ID. Each table is read with one query, for
// everyone or for the one employee given.

[[nodiscard]] QHash<int, MonthDues> Load_Month_Dues(Database& db, const WageMonth& month,
                                                    std::optional<int> employeeID = {});

/// The allowances assigned in the employee master, by name.
[[nodiscard]] QHash<int, std::vector<MonthAllowance>>
Load_Employee_Allowances(Database& db, int firmID, std::optional<int> employeeID = {});

/// The sum of a column over the rows that meet the condition.
[[nodiscard]] QHash<int, Currency> Sum_By_Employee(Database& db, const QString& column, const QString& table,
                                                   const QString& condition, const SqlValues& values);
