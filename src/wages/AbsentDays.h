#pragma once

#include "platform/sql/Database.h"

/// An employee's days of one month. They are held as decimals, so that tenths of a day subtract exactly.
struct Attendance {
    int EmployeeID = 0;
    int SlNo = 0;
    QString Name;
    int totalDays = 0;
    std::optional<Currency> absent;
    std::optional<Currency> weeklyOff;

    /// The days paid, weekly offs included.
    [[nodiscard]] Currency Working_Days() const { return totalDays - absent.value_or(0); }
    /// Below 0 when more days were entered than the month has.
    [[nodiscard]] Currency Days_At_Work() const { return Working_Days() - weeklyOff.value_or(0); }
    /// "25.5 + 4"
    [[nodiscard]] QString Day_Format() const;
};

/// The firm's working employees by serial number, with their stored days. In a month of which nothing
/// is stored yet, the Sundays are everybody's weekly off.
[[nodiscard]] std::vector<Attendance> Fill_Leave_Days(Database& db, int firmID, QDate month);

/// Replaces the rows of these employees only: the days of someone who has left since are kept. The
/// month's incentives are deleted, to be proposed afresh from the new days.
void Save_Leave_Days(Database& db, int firmID, QDate month, const std::vector<Attendance>& rows);
