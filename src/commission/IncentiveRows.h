#pragma once

#include "commission/FirmMonth.h"

/// What an employee has earned in a month through the billing and the inventory product, to the paisa.
struct IncentiveRow : Payee {
    Currency bill;
    Currency packing;
    Currency processing;
    Currency roasting;

    [[nodiscard]] Currency Total() const { return bill + packing + processing + roasting; }
};
using IncentiveRows = std::vector<IncentiveRow>;

/// The stored rows or, for a month that has none, the working employees at zero.
[[nodiscard]] MonthRows<IncentiveRow> Load_Incentive_Rows(Database& db, const FirmMonth& month);
/// Replaces the month's rows by those with a total above 0. No rows delete the month.
void Save_Incentive_Rows(Database& db, const FirmMonth& month, const IncentiveRows& rows);

[[nodiscard]] IncentiveRow Calculate_Bill_Totals(const IncentiveRows& rows);
