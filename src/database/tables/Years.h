#pragma once

#include "platform/sql/Table.h"

/// A row of the general file: the year from 1 April of OpeningYear to the next 31 March.
struct FinancialYear {
    QString YearCode;
    int OpeningYear = 0;
    int ClosingYear = 0;
    QDate OpeningDate;
    QDate ClosingDate;
};
extern const Table<FinancialYear> financialYearTable;

/// The one row by which a year file says which year it holds.
struct YearLabel {
    QString YearCode;
    QDate OpeningDate;
    QDate ClosingDate;
};
extern const Table<YearLabel> yearCodeTable;

/// One of the twelve months; January is 1.
struct CalendarMonth {
    QString Month;
    int MonthCode = 0;
};
extern const Table<CalendarMonth> monthCodeTable;

/// Never read or written, but every year file has the table and the year end carries it.
struct DealerInfo {
    QString Name;
};
extern const Table<DealerInfo> dealerInfoTable;
