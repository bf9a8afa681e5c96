#pragma once

#include "wages/RegisterRow.h"
#include "wages/WageMonth.h"

/// The module's name in the error box.
inline constexpr const char* wagesRegisterLabel = "Wages Register";

/// The rows as they were saved, with their allowances and totals, by serial number. Empty for a new month.
[[nodiscard]] std::vector<RegisterRow> Load_Saved_Register(Database& db, const WageMonth& month);

/// The month details before anything is typed: every date is today.
[[nodiscard]] MonthlyRecord Clear_Month_Details(QDate today);
/// The saved details. Of the dates only the challan's cheque date stays empty; the others become today.
[[nodiscard]] MonthlyRecord Load_Month_Details(Database& db, const WageMonth& month, QDate today);

/// Replaces the month in its four tables, or in none. Only the typed members of `details` count: the
/// totals come from the rows.
void Save_Month(Database& db, const WageMonth& month, std::span<const RegisterRow> rows,
                MonthlyRecord details);

/// Leaves the month's inputs, so that it can be built again.
void Delete_Month(Database& db, const WageMonth& month);
