#pragma once

#include "platform/sql/Database.h"

/// The firm that is meant when there is no choice to make; 0 when there is no firm.
[[nodiscard]] int First_Firm_ID(Database& db);

/// Those who have left count too.
[[nodiscard]] bool Has_Employees(Database& db, int firmID);
[[nodiscard]] bool Has_Monthly_Records(Database& db, int firmID);
