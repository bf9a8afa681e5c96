#pragma once

#include "platform/sql/Database.h"

/// The firm and the month that commissions are worked out for.
struct FirmMonth {
    int firmID = 0;
    QDate start;

    [[nodiscard]] QDate End() const;
};

/// The employee that a row of commissions or advances belongs to.
struct Payee {
    int SlNo = 0; ///< The companion products know an employee by this number alone.
    int ID = 0;   ///< 0 in a total row.
    QString Name;
};

/// Those who were in service on some day of the month, by serial number.
[[nodiscard]] std::vector<Payee> Load_Working_Employees(Database& db, const FirmMonth& month);

/// A row with nothing earned yet for each of them.
template <class Row>
[[nodiscard]] std::vector<Row> Blank_Rows(Database& db, const FirmMonth& month)
{
    std::vector<Row> rows;
    for (const Payee& payee : Load_Working_Employees(db, month))
        rows.push_back({payee});
    return rows;
}

/// A month's rows, and whether they are stored ones.
template <class Row>
struct MonthRows {
    std::vector<Row> rows;
    bool saved = false;
};
