#pragma once

#include "database/tables/Wages.h"
#include "platform/values/Choice.h"
#include "platform/values/Rounding.h"

/// The months that an enquiry lists, each by its first day; all of them unless narrowed.
struct EnquiryRange {
    QDate from{1, 1, 1};
    QDate to{9999, 12, 1};
};

/// The calendar years in which any firm has wages, ascending; an entry's ID is its year.
[[nodiscard]] std::vector<Choice> Load_Enquiry_Years(Database& db);

/// The employee's saved months under every firm, oldest first.
[[nodiscard]] std::vector<WageRow> Load_Wage_History(Database& db, int employeeID, EnquiryRange range);

/// The firm's saved months, oldest first.
[[nodiscard]] std::vector<MonthlyRecord> Load_Contribution_History(Database& db, int firmID,
                                                                   EnquiryRange range);

/// The sum of a column as it is shown, so that the list adds up to its total.
template <class Record, class Number>
[[nodiscard]] Currency Total_As_Shown(const std::vector<Record>& rows, Number Record::*column,
                                      int decimals = Currency::places)
{
    Currency total;
    for (const Record& row : rows)
        total += Round_Half_Away(Currency(row.*column), decimals);
    return total;
}
