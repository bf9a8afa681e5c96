#pragma once

#include "commission/DataFiles.h"
#include "commission/FirmMonth.h"

class ImportWatch;

/// An advance paid out or paid back through the billing product.
struct ImportedAdvance : Payee {
    QDate date;
    Currency payment; ///< At most one of the two amounts is not 0.
    Currency receipt;
    // The advance screens may have changed these in a stored row.
    Currency monthlyDeductDemand;
    std::optional<QString> entryTime;
};
using ImportedAdvances = std::vector<ImportedAdvance>;

/// The month's imported rows, in the order they were stored.
[[nodiscard]] ImportedAdvances Load_Imported_Advances(Database& db, const FirmMonth& month);
/// Replaces them; typed advances and monthly deductions stay. No rows delete the month's import.
void Save_Imported_Advances(Database& db, const FirmMonth& month, const ImportedAdvances& rows);

/// `rows` followed by the month's advances to these employees in one billing data set.
[[nodiscard]] ImportedAdvances Fill_Advance(ImportedAdvances rows, std::span<const Payee> employees,
                                            const DataSet& billing, ImportWatch& watch, QDate month);
