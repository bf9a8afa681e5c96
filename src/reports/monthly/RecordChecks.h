#pragma once

#include "reports/monthly/MonthChoice.h"

/// The wage rows that a report lists, besides its category and department.
enum class Listed { All, Shown, ShownOfEmployee, PaidByBank };

/// Whether the month has a wage row with the deductions of the category, in the department.
[[nodiscard]] bool Is_WagesRegister_Found(Database& db, const MonthChoice& choice);
/// The same, or the report has a row to list all the same: it goes by membership, not by deductions.
[[nodiscard]] bool Is_WagesRegister_Found(Database& db, const MonthChoice& choice, Listed listed);
[[nodiscard]] bool Is_BonusRegister_Found(Database& db, const MonthChoice& choice);
/// Whether anyone joined in the month, be it a member of the provident fund or not.
[[nodiscard]] bool Is_Joiner_Found(Database& db, const MonthChoice& choice);
[[nodiscard]] bool Is_PF_Leaver_Found(Database& db, const MonthChoice& choice);
