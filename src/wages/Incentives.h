#pragma once

#include "platform/sql/Database.h"

/// An employee's reward for one month's attendance.
struct IncentiveLine {
    int EmployeeID = 0;
    int SlNo = 0;
    QString Name;
    float AbsentDays = 0;
    Currency Amount;
};

/// Everybody who had joined by the month's end or has absent days in it, even if he has left, by serial
/// number. Where no amount is stored, one is proposed from the absent days.
[[nodiscard]] std::vector<IncentiveLine> Fill_Incentives(Database& db, int firmID, QDate month);

[[nodiscard]] Currency Total_Of(const std::vector<IncentiveLine>& lines);

/// Replaces the firm's amounts of the month. Only a stored amount is paid.
void Save_Incentives(Database& db, int firmID, QDate month, const std::vector<IncentiveLine>& lines);
