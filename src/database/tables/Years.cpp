/*
 * Maps financial years, the label of a year file, month numbers and the dealer's name to their
 * tables.
 */
#include "database/tables/Years.h"

const Table<FinancialYear> financialYearTable{
    "FinancialYear",
    Field{"YearCode", &FinancialYear::YearCode},
    Field{"OpeningYear", &FinancialYear::OpeningYear},
    Field{"ClosingYear", &FinancialYear::ClosingYear},
    Field{"OpeningDate", &FinancialYear::OpeningDate},
    Field{"ClosingDate", &FinancialYear::ClosingDate},
};

// The table and its first column share the name YearCode: the first string names the table, the
// later ones its columns.
const Table<YearLabel> yearCodeTable{
    "YearCode",
    Field{"YearCode", &YearLabel::YearCode},
    Field{"OpeningDate", &YearLabel::OpeningDate},
    Field{"ClosingDate", &YearLabel::ClosingDate},
};

const Table<CalendarMonth> monthCodeTable{
    "MonthCode",
    Field{"Month", &CalendarMonth::Month},
    Field{"MonthCode", &CalendarMonth::MonthCode},
};

const Table<DealerInfo> dealerInfoTable{
    "DealerInfo",
    Field{"Name", &DealerInfo::Name},
};
