/*
 * Finds, checks and stores the named entries that employees choose from, each with a type.
 */
#include "shell/Masters.h"

#include "core/Lookups.h"

std::vector<Master> Find_Masters(Database& db, const QString& type, const QString& prefix)
{
    return masterTable.Select(db, R"(WHERE Type = ? AND Name LIKE ? ESCAPE '\' ORDER BY Name, ID)",
                              {type, Like_Prefix(prefix)});
}

Master Load_Master(Database& db, int id)
{
    return masterTable.By_ID(db, id);
}

bool Is_Master_Name_Taken(Database& db, const Master& master)
{
    const auto bearers = [&](const char* which) {
        return Get_RecordsCount(db, masterTable.Name(), QString("Name = ? AND ") + which,
                                {master.Name, master.ID});
    };
    // Entry 5 renamed from Clerk to Driver while entry 8 is Driver gives 0 and 1: taken. Left as
    // Clerk, it gives 1 at once: free. A new entry with ID 0 matches no row and is compared with
    // all.
    return bearers("ID = ?") == 0 && bearers("ID <> ?") > 0;
}

void Save_Master(Database& db, const Master& master)
{
    if (master.ID == 0)
        masterTable.Insert(db, master);
    else
        masterTable.Update_By_ID(db, master);
}

void Delete_Master(Database& db, int id)
{
    masterTable.Delete(db, "ID = ?", {id});
}
