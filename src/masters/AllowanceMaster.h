#pragma once

#include "database/tables/Rates.h"

/// In stored order.
[[nodiscard]] std::vector<int> Load_Allowance_IDs(Database& db);
/// Throws when there is no such allowance.
[[nodiscard]] Allowance Load_Allowance(Database& db, int id);

/// An allowance without an ID is added. Returns its ID.
int Save_Allowance(Database& db, Allowance allowance);

/// Whether an employee draws it. Saved months do not count: they keep their own amounts.
[[nodiscard]] bool Is_Allowance_In_Use(Database& db, int id);
void Delete_Allowance(Database& db, int id);
