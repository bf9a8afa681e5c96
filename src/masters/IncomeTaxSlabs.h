#pragma once

#include "database/tables/Rates.h"

/// The highest floor first, and among equal floors the highest percentage.
[[nodiscard]] std::vector<IncomeTaxSlab> Load_Slabs(Database& db);

/// Replaces the whole table.
void Save_Slabs(Database& db, std::span<const IncomeTaxSlab> slabs);

/// A row with neither a floor nor a percentage: it passes the check and is not saved.
[[nodiscard]] bool Is_Blank(const IncomeTaxSlab& slab);
