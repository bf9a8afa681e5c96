#include "wages/AbsentDays.h"

#include "core/Dates.h"
#include "database/tables/MonthInputs.h"
#include "platform/sql/Transaction.h"
#include "platform/values/NumberText.h"
#include "platform/values/Rounding.h"

#include <unordered_map>

namespace {

std::optional<Currency> To_Entered(float days)
{
    return days > 0 ? std::optional(To_Currency(As_Decimal(days))) : std::nullopt;
}

float To_Stored(std::optional<Currency> days)
{
    return static_cast<float>(days.value_or(0).To_Double());
}

std::vector<Attendance> Fill_Employees(Database& db, int firmID)
{
    return db.Records<Attendance>("SELECT ID, SlNo, Name FROM Employees "
                                  "WHERE FirmID = ? AND DOR IS NULL AND IsTransfered = 0 ORDER BY SlNo, ID",
                                  {firmID}, &Attendance::EmployeeID, &Attendance::SlNo, &Attendance::Name);
}

} // namespace

QString Attendance::Day_Format() const
{
    return Format_Plain(Days_At_Work()) + " + " + Format_Plain(weeklyOff.value_or(0));
}

std::vector<Attendance> Fill_Leave_Days(Database& db, int firmID, QDate month)
{
    std::unordered_map<int, LeaveEntry> stored;
    for (const LeaveEntry& entry :
         leaveDaysTable.Select(db, "WHERE FirmID = ? AND EntryDate = ? ORDER BY rowid", {firmID, month}))
        stored.emplace(entry.EmployeeID, entry);

    const int sundays = Get_Sundays_In_Month(month);
    std::vector<Attendance> rows = Fill_Employees(db, firmID);
    for (Attendance& row : rows) {
        row.totalDays = Get_Days_In_Month(month);
        if (stored.empty()) {
            row.weeklyOff = sundays;
        } else if (const auto found = stored.find(row.EmployeeID); found != stored.end()) {
            row.absent = To_Entered(found->second.AbsentDays);
            row.weeklyOff = To_Entered(found->second.WeeklyOffDays);
        }
    }
    return rows;
}

void Save_Leave_Days(Database& db, int firmID, QDate month, const std::vector<Attendance>& rows)
{
    Transaction transaction(db);
    // The plus keeps the engine on the employee's index; by firm it would walk the month for each row.
    Statement remove =
        db.Prepare("DELETE FROM LeaveDays WHERE EmployeeID = ? AND EntryDate = ? AND +FirmID = ?");
    std::vector<LeaveEntry> entries;
    for (const Attendance& row : rows) {
        remove.Bind_All({row.EmployeeID, month, firmID});
        remove.Run();
        entries.push_back({.EmployeeID = row.EmployeeID,
                           .FirmID = firmID,
                           .AbsentDays = To_Stored(row.absent),
                           .WeeklyOffDays = To_Stored(row.weeklyOff),
                           .EntryDate = month});
    }
    leaveDaysTable.Insert(db, entries);
    incentiveTable.Delete(db, "FirmID = ? AND EntryDate = ?", {firmID, month});
    transaction.Commit();
}
