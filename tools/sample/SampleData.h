#pragma once

#include "core/Session.h"

inline constexpr int sampleYear = 2024;
inline constexpr const char* samplePassword = "sample";

/// Fills an empty year with two firms, `employees` lifelike people in the first and a few in the
/// second, their allowances, families and nominees, the tax tables, and every month's inputs.
/// The same number always gives the same data.
void Add_Sample_Masters(Database& db, int employees);

/// Builds the month anew, as the register window does, and saves it with 26 working days of 8 hours.
void Build_And_Save_Month(Session& session, int firmID, QDate start);

/// The masters, and the wages of all twelve months.
void Add_Sample_Year(Session& session, int employees);
