/*
 * Loads, replaces and deletes a firm's bonuses for one month, held as a header row and detail rows
 * that share the firm and the date. Saving deletes the month first and then writes it anew, so
 * there is no separate path for changes.
 */
#include "advances/Bonus.h"

#include "core/Lookups.h"
#include "platform/sql/Transaction.h"

namespace {

const QString ofTheMonth = "FirmID = ? AND EntryDate = ?";

} // namespace

Currency Total_Bonus(std::span<const EmployeeBonus> bonuses)
{
    Currency total;
    for (const EmployeeBonus& bonus : bonuses)
        total += bonus.amount;
    return total;
}

std::optional<BonusMonth> Load_Bonus_Month(Database& db, int firmID, QDate month)
{
    return bonusTable.First(db, "WHERE " + ofTheMonth, {firmID, month});
}

std::vector<EmployeeBonus> Load_Bonuses(Database& db, int firmID, QDate month)
{
    // The left join keeps employees who have no bonus row yet. The parameters are numbered because
    // the month is used twice and stands before the firm in the text.
    return db.Records("SELECT E.ID, E.Name, T.Amount FROM Employees E "
                      "LEFT JOIN BonusRegister_Details T ON T.EmployeeID = E.ID AND T.EntryDate = ?2 "
                      "WHERE E.FirmID = ?1 AND (E.DOR IS NULL OR E.DOR >= ?2 OR T.Amount > 0) "
                      "ORDER BY E.SlNo, E.ID",
                      {firmID, month}, &EmployeeBonus::employeeID, &EmployeeBonus::name,
                      &EmployeeBonus::amount);
}

// The header is a copy, so the caller does not see the new ID and total.
void Save_Bonuses(Database& db, BonusMonth header, std::span<const EmployeeBonus> bonuses)
{
    Transaction transaction(db);
    Delete_Bonuses(db, header.FirmID, header.EntryDate);
    header.ID = New_ID(db, "ID", bonusTable.Name());
    header.TotalAmount = Total_Bonus(bonuses);

    std::vector<BonusEntry> details;
    for (const EmployeeBonus& bonus : bonuses) {
        // Amounts of 500, 0 and 300 give two detail rows and a header total of 800. If all are 0,
        // neither header nor details are written.
        if (bonus.amount > 0)
            details.push_back({header.FirmID, header.ID, header.EntryDate, bonus.employeeID, bonus.amount});
    }
    if (!details.empty())
        bonusTable.Insert(db, header);
    bonusDetailTable.Insert(db, details);
    transaction.Commit();
}

void Delete_Bonuses(Database& db, int firmID, QDate month)
{
    Transaction transaction(db);
    bonusTable.Delete(db, ofTheMonth, {firmID, month});
    bonusDetailTable.Delete(db, ofTheMonth, {firmID, month});
    transaction.Commit();
}
