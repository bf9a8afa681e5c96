#pragma once

#include "database/tables/Advances.h"

struct EmployeeBonus {
    int employeeID = 0;
    QString name;
    Currency amount;
};

[[nodiscard]] Currency Total_Bonus(std::span<const EmployeeBonus> bonuses);

[[nodiscard]] std::optional<BonusMonth> Load_Bonus_Month(Database& db, int firmID, QDate month);

/// Those who had not left the firm before the month, and anyone else with a bonus saved in it.
[[nodiscard]] std::vector<EmployeeBonus> Load_Bonuses(Database& db, int firmID, QDate month);

/// Replaces the firm's month; without any bonus nothing of it remains. The header's ID and total are
/// worked out here.
void Save_Bonuses(Database& db, BonusMonth header, std::span<const EmployeeBonus> bonuses);
void Delete_Bonuses(Database& db, int firmID, QDate month);
