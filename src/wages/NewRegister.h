#pragma once

#include "wages/RegisterRow.h"
#include "wages/WageMonth.h"

/// A calculated row for everyone who is on the firm's rolls on any day of the month, by serial number.
/// Nothing is written.
[[nodiscard]] std::vector<RegisterRow> Create_New_Register(Database& db, const WageMonth& month);
