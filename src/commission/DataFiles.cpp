/*
 * Replaces and loads a firm's row of file paths, and turns such a row into data sets for the
 * imports.
 */
#include "commission/DataFiles.h"

#include "platform/sql/Transaction.h"

DataFilePaths Load_Data_Files(Database& db, int firmID)
{
    return dataFilesTable.First(db, "WHERE FirmID = ?", {firmID}).value_or(DataFilePaths{.FirmID = firmID});
}

void Save_Data_Files(Database& db, const DataFilePaths& paths)
{
    Transaction transaction(db);
    dataFilesTable.Delete(db, "FirmID = ?", {paths.FirmID});
    dataFilesTable.Insert(db, paths);
    transaction.Commit();
}

DataSets Load_Data_Sets(Database& db, int firmID, const QString& password)
{
    // The comparison yields 1 for the firm's own row and 0 for others, so with rows for firms 1, 2
    // and 3, firm 3 gets the order 3, 1, 2. An own row with empty paths still wins.
    const DataFilePaths paths = dataFilesTable.First(db, "ORDER BY FirmID = ? DESC, FirmID, rowid", {firmID})
                                    .value_or(DataFilePaths{});
    return {.billing = {{{paths.DataPath_TarnUlko_General_1, paths.DataPath_TarnUlko_1, password},
                         {paths.DataPath_TarnUlko_General_2, paths.DataPath_TarnUlko_2, password},
                         {paths.DataPath_TarnUlko_General_3, paths.DataPath_TarnUlko_3, password}}},
            .inventory = {paths.DataPath_Inventory_General_1, paths.DataPath_Inventory_1, password}};
}
