#pragma once

#include "core/Category.h"
#include "platform/report/ReportValue.h"
#include "platform/sql/Database.h"

/// A run of wage months, both ends included. Each end is the first day of its month, as wage rows are dated.
struct Period {
    QDate from;
    QDate to;

    [[nodiscard]] static Period Of_Months(QDate from, int count) { return {from, from.addMonths(count - 1)}; }

    [[nodiscard]] QDate Last_Day() const { return to.addMonths(1).addDays(-1); }
    /// "April - 2024"
    [[nodiscard]] QString From_Text() const;
    [[nodiscard]] QString To_Text() const;
};

/// What the user has chosen in a report window.
struct ReportChoice {
    int firmID = 0;
    QString firmName;
    Period period;
    Category category = Category::All;
    QDate reportDate;
    QString refNo;

    /// The firm's rows of the period in a monthly table, and the values for its question marks.
    static constexpr const char* condition = "FirmID = ? AND WageDate BETWEEN ? AND ?";
    [[nodiscard]] SqlValues Values() const { return {firmID, period.from, period.to}; }

    /// The same rows, as a report's selection.
    [[nodiscard]] Selection Select_Months(const QString& table) const;
    [[nodiscard]] Selection Select_Firm() const;
};

/// Whether the firm has wages in the period, whatever the category.
[[nodiscard]] bool Has_Wages(Database& db, const ReportChoice& choice);
/// Whether any firm has.
[[nodiscard]] bool Has_Wages(Database& db, Period period);
