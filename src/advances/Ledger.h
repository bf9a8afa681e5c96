#pragma once

#include "database/tables/Advances.h"

/// Both days are included; an empty date sets no bound.
struct LedgerPeriod {
    QDate from;
    QDate to;
};

struct LedgerLine {
    QString particulars;
    Currency payment;
    Currency receipt;
    Currency balance;
};

/// A line for each entry in the period, after an opening balance when the period has a beginning.
/// Without such an entry there is no line at all. The entries are in the order of their DeductionDate.
[[nodiscard]] std::vector<LedgerLine> Build_Ledger(std::span<const AdvanceEntry> entries,
                                                   LedgerPeriod period);

[[nodiscard]] std::vector<LedgerLine> Load_Ledger(Database& db, int employeeID, LedgerPeriod period);

/// A date as the ledger writes it.
[[nodiscard]] QString Format_Ledger_Date(QDate date);
