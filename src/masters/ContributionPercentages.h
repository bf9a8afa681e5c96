#pragma once

#include "database/tables/Rates.h"

[[nodiscard]] std::optional<Contributions> Load_Contributions(Database& db);

/// Writes the first row, which is added to an empty table.
void Save_Contributions(Database& db, const Contributions& contributions);

/// Whether accounts 1 and 10 together are exactly the employer's PF, as decimals.
[[nodiscard]] bool Do_Accounts_Add_Up(const Contributions& contributions);
