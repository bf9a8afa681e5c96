#pragma once

#include "core/Client.h"
#include "platform/sql/Database.h"

// The wage rules that the SQL of a report or its work table calls, so that a return prints what the
// calculation charged, by the same rule.

/// ESI_Wages(InsuranceApplicable, NetSalary, HRA, GrossSalary) of a wage row: what its ESI was charged on.
[[nodiscard]] SqlFunction ESI_Wages_Function(const Client& client);
/// The call for a row of WagesRegister, in a statement that names no other table.
inline constexpr const char* esiWagesOfRow = "ESI_Wages(InsuranceApplicable, NetSalary, HRA, GrossSalary)";
