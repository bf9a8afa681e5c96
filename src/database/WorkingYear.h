#pragma once

#include "core/Session.h"
#include "database/tables/Rates.h"
#include "database/tables/Years.h"

inline constexpr const char* missingDatabaseText =
    "Database file is missing. Please restore the database file.";

[[nodiscard]] QString General_File_Path(const QString& applicationFolder);
[[nodiscard]] QString Year_File_Path(const QString& applicationFolder, int openingYear);
/// The working database of an installation without financial years.
[[nodiscard]] QString Single_File_Path(const QString& applicationFolder);

[[nodiscard]] FinancialYear Make_Financial_Year(int openingYear, const QString& yearCode);

/// Fixes the data files at start-up. The latest year is the working year, whether or not its file exists.
void Set_Basic_Values(Session& session);

/// Makes it the working year, in the session and in the settings store.
void Set_Working_Year(Session& session, const FinancialYear& year);

[[nodiscard]] ContributionRates To_Rates(const Contributions& contributions);
/// All 0 when the table is empty.
[[nodiscard]] ContributionRates Load_Contribution_Rates(Database& db);
