/*
 * Loads, saves and checks the single row of PF and ESI percentages.
 */
#include "masters/ContributionPercentages.h"

#include "platform/values/Rounding.h"

std::optional<Contributions> Load_Contributions(Database& db)
{
    return contributionTable.First(db);
}

void Save_Contributions(Database& db, const Contributions& contributions)
{
    // In an empty table MIN(rowid) is NULL and matches no row, so the update changes 0 rows and
    // the insert follows.
    if (contributionTable.Update(db, contributions, "rowid = (SELECT MIN(rowid) FROM Contributions)", {}) ==
        0)
        contributionTable.Insert(db, contributions);
}

bool Do_Accounts_Add_Up(const Contributions& contributions)
{
    // Converted before adding, since sums of doubles can miss by a hair: 0.1 + 0.2 is not 0.3.
    return To_Currency(contributions.AccNo1) + To_Currency(contributions.AccNo10) ==
           To_Currency(contributions.OwnerPF);
}
