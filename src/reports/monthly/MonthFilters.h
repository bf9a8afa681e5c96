#pragma once

#include "reports/monthly/MonthChoice.h"

// A category means three different things here, each on purpose: the month's deductions, the
// membership of that scheme alone, or the membership of at least that scheme.

/// A WHERE condition with the values for its question marks.
struct Condition {
    QString text;
    SqlValues values;

    Condition& And(const QString& clause, const SqlValues& clauseValues = {});
};

/// The month's WagesRegister rows, with the category read from the ESI and PF that were deducted.
[[nodiscard]] Condition Get_Filter_Condition(const MonthChoice& choice);
/// The firm's Employees rows whose `dateColumn` lies in the month. "ESI" and "PF" mean that scheme alone.
[[nodiscard]] Condition Get_Movement_Condition(const MonthChoice& choice, const QString& dateColumn);
/// The month's rows of a table W joined with Employees E. "ESI" and "PF" include the members of both.
[[nodiscard]] Condition Get_Member_Condition(const MonthChoice& choice,
                                             const QString& dateColumn = "WageDate");
/// The same, less those who are not paid through the bank.
[[nodiscard]] Condition Get_Bank_Condition(const MonthChoice& choice, const QString& dateColumn = "WageDate");

/// `table` as W with the Employees row, if there still is one, as E.
[[nodiscard]] QString With_Employees(const QString& table);
