#pragma once

#include "core/Category.h"
#include "platform/sql/Database.h"

/// What the monthly report window had chosen when a button was pressed.
struct MonthChoice {
    int firmID = 0;
    QString firmName;
    QDate month; ///< Its first day.
    Category category = Category::All;
    std::optional<QString> department; ///< None for all; an empty name is a department too.
    int employeeID = 0;                ///< 0 for all. Only the salary slips heed it.

    /// The month's name and its year, with `separator` between them.
    [[nodiscard]] QString Period(const QString& separator) const;
};

/// The error box's name for the monthly reports.
inline constexpr const char* monthReportLabel = "Report: Month";

/// The departments of all firms in capitals, after "[All]".
[[nodiscard]] std::vector<Choice> Load_Report_Departments(Database& db);
/// Those who have wages in the month, after "[All]".
[[nodiscard]] std::vector<Choice> Load_Paid_Employees(Database& db, int firmID, QDate month);
