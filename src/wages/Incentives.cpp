/*
 * Lists, totals and stores the attendance rewards of a firm's month. Fill_Incentives puts the
 * stored amounts beside the absent days and proposes one where none is stored; the lines then go
 * to Save_Incentives, which writes proposals and stored amounts alike.
 */
#include "wages/Incentives.h"

#include "core/Dates.h"
#include "database/tables/MonthInputs.h"
#include "platform/sql/Transaction.h"

#include <unordered_map>

namespace {

constexpr Currency forFullAttendance = 75;
constexpr Currency forHalfDayAbsent = 40;

// No absence gives 75, half a day 40, and a whole day nothing.
Currency Propose_Incentive(float absentDays)
{
    if (absentDays == 0)
        return forFullAttendance;
    return absentDays <= 0.5F ? forHalfDayAbsent : 0;
}

} // namespace

std::vector<IncentiveLine> Fill_Incentives(Database& db, int firmID, QDate month)
{
    // emplace keeps the first entry of an employee, and a stored 0 counts as an amount, so it is
    // not replaced by a proposal.
    std::unordered_map<int, Currency> stored;
    for (const IncentiveEntry& entry :
         incentiveTable.Select(db, "WHERE FirmID = ? AND EntryDate = ? ORDER BY rowid", {firmID, month}))
        stored.emplace(entry.EmployeeID, entry.Amount);

    // An employee without a joining date is listed only if he has a LeaveDays row for the month,
    // because a comparison with NULL is not true.
    auto lines = db.Records<IncentiveLine>(
        "SELECT E.ID, E.SlNo, E.Name, L.AbsentDays FROM Employees E "
        "LEFT JOIN LeaveDays L ON L.EmployeeID = E.ID AND L.EntryDate = ? "
        "WHERE E.FirmID = ? AND (L.EntryDate IS NOT NULL OR E.DOJ <= ?) ORDER BY E.SlNo, E.ID",
        {month, firmID, Get_Last_Date(month)}, &IncentiveLine::EmployeeID, &IncentiveLine::SlNo,
        &IncentiveLine::Name, &IncentiveLine::AbsentDays);
    for (IncentiveLine& line : lines) {
        const auto found = stored.find(line.EmployeeID);
        line.Amount = found != stored.end() ? found->second : Propose_Incentive(line.AbsentDays);
    }
    return lines;
}

Currency Total_Of(const std::vector<IncentiveLine>& lines)
{
    Currency total;
    for (const IncentiveLine& line : lines)
        total += line.Amount;
    return total;
}

void Save_Incentives(Database& db, int firmID, QDate month, const std::vector<IncentiveLine>& lines)
{
    std::vector<IncentiveEntry> entries;
    entries.reserve(lines.size());
    for (const IncentiveLine& line : lines) {
        entries.push_back(
            {.EmployeeID = line.EmployeeID, .FirmID = firmID, .EntryDate = month, .Amount = line.Amount});
    }
    Transaction transaction(db);
    // Deleting and inserting share one transaction, so a failed insert leaves the old amounts in
    // place.
    incentiveTable.Delete(db, "FirmID = ? AND EntryDate = ?", {firmID, month});
    incentiveTable.Insert(db, entries);
    transaction.Commit();
}
