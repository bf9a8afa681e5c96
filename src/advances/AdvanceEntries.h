#pragma once

#include "database/tables/Advances.h"

// The two values of AdvanceEntry::Type.
inline constexpr const char* advancePayments = "Payments";
inline constexpr const char* advanceReceipts = "Receipts";

[[nodiscard]] inline bool Is_Payment(const AdvanceEntry& entry)
{
    return entry.Type.compare(advancePayments, Qt::CaseInsensitive) == 0;
}

/// The employee's rows of one type, oldest first.
[[nodiscard]] std::vector<AdvanceEntry> Load_Advances(Database& db, int employeeID, const QString& type);

enum class AdvanceFault { None, NoAmount, NoInstalment, InstalmentAboveDebt };

/// `balance` is what the employee owes before the entry is saved.
[[nodiscard]] AdvanceFault Check_Advance(const AdvanceEntry& entry, Currency balance);

// The deduction run and the import free IDs and issue them again, so a row is known by its ID,
// employee and type together.

/// Rewrites the typed columns of the entry's row; without such a row, adds one and gives the entry
/// its ID. True when a row was rewritten.
bool Save_Advance(Database& db, AdvanceEntry& entry);

/// False when the row is no longer there.
bool Delete_Advance(Database& db, const AdvanceEntry& entry);
