#pragma once

#include "advances/Ledger.h"
#include "printing/ReportRequest.h"

class Session;

/// A ledger as its window shows it.
struct PrintedLedger {
    int firmID = 0;
    QString employeeName;
    LedgerPeriod period;
    Currency outstanding; ///< Over all dates, whatever the period.
    std::vector<LedgerLine> lines;
};

/// Puts the lines into the work table and returns the report on them, in the client's layout.
[[nodiscard]] ReportRequest Prepare_Ledger_Report(Session& session, const PrintedLedger& ledger);
