#pragma once

#include "core/UserRights.h"

#include <vector>

/// What must be settled before a command's screen opens.
enum class Before {
    Nothing,
    Firm,
    FirmWithEmployees,
    FirmWithWages,
    FirmAndStatus,
    FirmAndMonth,
    WindowsClosed,
    Administrator, ///< With all windows closed.
    Password,      ///< The same, and the database password.
};

enum class ShownWith { Everything, Commissions, OverTime, FinancialYears, Nothing };

/// A command, a separator (no name) or a menu (has entries).
struct MenuEntry {
    const char* name = nullptr;
    const char* caption = "";
    const char* shortcut = "";
    Before before = Before::Nothing;
    bool UserRights::*right = nullptr;
    ShownWith shownWith = ShownWith::Everything;
    std::vector<MenuEntry> entries;
};

[[nodiscard]] const std::vector<MenuEntry>& Menu_Bar();
