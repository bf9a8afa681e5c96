/*
 * Finds, loads, saves and deletes single overtime entries, and offers the employees they can be
 * made for. A line found by Find_OverTime carries the ID that Load_OverTime and Delete_OverTime
 * need; Save_OverTime tells a new entry by its ID of 0.
 */
#include "wages/OverTimeEntries.h"

#include "core/Lookups.h"

std::vector<OverTimeLine> Find_OverTime(Database& db, const OverTimeFilter& filter)
{
    // The numbered parameters let each date be tested for NULL and compared while bound once; both
    // dates are inclusive. IFNULL is needed because a NULL name matches no pattern, which would
    // drop the entries of deleted employees from every search.
    return db.Records<OverTimeLine>(
        "SELECT M.ID, M.EntryDate, E.Name, M.Amount FROM OverTime M "
        "LEFT JOIN Employees E ON M.EmployeeID = E.ID "
        "WHERE M.FirmID = ?1 AND (?2 IS NULL OR M.EntryDate >= ?2) AND (?3 IS NULL OR M.EntryDate <= ?3) "
        R"(AND IFNULL(E.Name, '') LIKE ?4 ESCAPE '\' ORDER BY M.EntryDate, E.Name, M.ID)",
        {filter.firmID, filter.from, filter.to, Like_Prefix(filter.namePrefix)}, &OverTimeLine::ID,
        &OverTimeLine::EntryDate, &OverTimeLine::Employee, &OverTimeLine::Amount);
}

OverTimeEntry Load_OverTime(Database& db, int id)
{
    return overTimeTable.By_ID(db, id);
}

std::vector<Choice> Load_OverTime_Employees(Database& db, int firmID)
{
    return Load_ComboValues_On_QueryBased(db,
                                          "SELECT Name, ID FROM Employees WHERE FirmID = ? AND DOR IS NULL "
                                          "AND NOT IFNULL(IsTransfered, 0) ORDER BY rowid",
                                          {firmID});
}

void Save_OverTime(Database& db, OverTimeEntry entry)
{
    if (entry.ID == 0) {
        entry.ID = New_ID(db, "ID", overTimeTable.Name());
        overTimeTable.Insert(db, entry);
    } else {
        overTimeTable.Update_By_ID(db, entry);
    }
}

void Delete_OverTime(Database& db, int id)
{
    overTimeTable.Delete(db, "ID = ?", {id});
}
