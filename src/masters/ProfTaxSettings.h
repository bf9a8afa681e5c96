#pragma once

#include "database/tables/Rates.h"

/// The latest date of effect first.
[[nodiscard]] std::vector<ProfTaxSetting> Load_ProfTax_Settings(Database& db);

/// Whether no other setting takes effect on the same day.
[[nodiscard]] bool Is_EntryDate_Free(Database& db, const ProfTaxSetting& setting);

/// A setting without an ID is added.
void Save_ProfTax_Setting(Database& db, ProfTaxSetting setting);

/// Saved months keep the amounts they were calculated with.
void Delete_ProfTax_Setting(Database& db, int id);
