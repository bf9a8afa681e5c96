#pragma once

#include "commission/DataFiles.h"
#include "commission/FirmMonth.h"
#include "commission/TurnOverSlabs.h"

class ImportWatch;

struct TurnOverRow : Payee {
    QString type;   ///< Empty until a data set has the employee as a salesman.
    Currency sales; ///< Whole rupees or kilograms.
    Currency commission;
};
using TurnOverRows = std::vector<TurnOverRow>;

/// The stored rows or, for a month that has none, the working employees at zero.
[[nodiscard]] MonthRows<TurnOverRow> Load_TurnOver(Database& db, const FirmMonth& month);
/// Replaces the month's rows by those with a commission. No rows delete the month.
void Save_TurnOver(Database& db, const FirmMonth& month, const TurnOverRows& rows);

[[nodiscard]] TurnOverRow Calculate_TurnOver_Totals(const TurnOverRows& rows);

/// What the payroll contributes to the computation.
struct TurnOverTerms {
    TurnOverSlabs slabs;
    QHash<int, Measure> measures; ///< By employee ID, for those who earn on their turnover.
};
[[nodiscard]] TurnOverTerms Load_TurnOver_Terms(Database& db, int firmID);

/// The rows with the sales of one billing data set. Data sets do not add up: the last one that knows
/// the salesman holds, and its commission only if it reaches a slab.
[[nodiscard]] TurnOverRows Fill_Bill_TurnOver_Commission(TurnOverRows rows, const TurnOverTerms& terms,
                                                         const DataSet& billing, ImportWatch& watch,
                                                         QDate month);
