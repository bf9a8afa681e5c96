/*
 * Reads, checks and writes single advance payments and receipts. Check_Advance only judges an
 * entry, and Save_Advance does not call it, so a caller has to run the check first, with the
 * balance from before the save.
 */
#include "advances/AdvanceEntries.h"

#include "core/Lookups.h"
#include "platform/sql/Transaction.h"

namespace {

const QString sameRow = "ID = ? AND EmployeeID = ? AND Type = ?";

} // namespace

std::vector<AdvanceEntry> Load_Advances(Database& db, int employeeID, const QString& type)
{
    // Payments of one day are put in order by their time; receipts of one day fall back on the ID.
    const QString order = type == advancePayments ? "EntryDate, EntryTime, ID" : "EntryDate, ID";
    return advanceTable.Select(db, "WHERE EmployeeID = ? AND Type = ? ORDER BY " + order, {employeeID, type});
}

AdvanceFault Check_Advance(const AdvanceEntry& entry, Currency balance)
{
    if (entry.Amount <= 0)
        return AdvanceFault::NoAmount;
    if (Is_Payment(entry) && entry.MonthlyDeductDemand <= 0)
        return AdvanceFault::NoInstalment;
    // Equality passes: with a balance of 1000 and an amount of 500, an instalment of 1500 is
    // accepted and 1501 refused.
    if (entry.Amount + balance < entry.MonthlyDeductDemand)
        return AdvanceFault::InstalmentAboveDebt;
    return AdvanceFault::None;
}

bool Save_Advance(Database& db, AdvanceEntry& entry)
{
    Transaction transaction(db);
    const bool rewritten =
        db.Execute("UPDATE AdvanceDetails SET EntryDate = ?, DeductionDate = ?, EntryTime = ?, Amount = ?, "
                   "MonthlyDeductDemand = ? WHERE " +
                       sameRow,
                   {entry.EntryDate, entry.DeductionDate, entry.EntryTime, entry.Amount,
                    entry.MonthlyDeductDemand, entry.ID, entry.EmployeeID, entry.Type}) > 0;
    // No row matched ID, employee and type together, so the entry is added. The new ID goes into
    // the caller's entry before the insert.
    if (!rewritten) {
        entry.ID = New_ID(db, "ID", advanceTable.Name());
        advanceTable.Insert(db, entry);
    }
    transaction.Commit();
    return rewritten;
}

bool Delete_Advance(Database& db, const AdvanceEntry& entry)
{
    return advanceTable.Delete(db, sameRow, {entry.ID, entry.EmployeeID, entry.Type}) > 0;
}
