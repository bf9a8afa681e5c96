#include "database/Restore.h"

#include "core/GeneralSettings.h"
#include "database/SchemaUpdate.h"
#include "database/tables/CommissionSettings.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>

namespace {

/// Once its schema is known to be ours: the integrity check evaluates every CHECK constraint and index
/// expression that the schema holds, and a foreign one can keep it busy for hours.
void Check_Intact(Database& db)
{
    if (db.Values<QString>("PRAGMA integrity_check") != std::vector<QString>{"ok"})
        throw Failure("The backup is damaged.");
}

/// The companion products' files that this machine's clerk chose, which the next import reads. A working file
/// that cannot say gives none, since mending such a file is what a restore is for.
std::vector<DataFilePaths> This_Machines_Data_Files(Session& session,
                                                    const std::function<void(const QString&)>& warn)
{
    try {
        return dataFilesTable.Select(session.Working_Database());
    } catch (const Failure& failure) {
        warn("The Data Files settings of this computer cannot be read, and the restored file names none: " +
             failure.description);
        return {};
    }
}

/// The programs, folders and files that this machine uses are its own, never those of the backup's maker.
void Keep_This_Machines_Settings(Database& db, Session& session,
                                 const std::function<void(const QString&)>& warn)
{
    const std::vector<DataFilePaths> dataFiles = This_Machines_Data_Files(session, warn);
    Transaction transaction(db);
    Update_General_Settings(db, session.general);
    dataFilesTable.Delete_All(db);
    // The paths of a firm that the backup lacks go, as they would with the firm.
    const std::vector<int> firms = db.Values<int>("SELECT ID FROM FirmDetails");
    for (const DataFilePaths& paths : dataFiles) {
        if (std::ranges::find(firms, paths.FirmID) != firms.end())
            dataFilesTable.Insert(db, paths);
    }
    transaction.Commit();
}

} // namespace

void Restore_Working_Database(Session& session, const QString& backup,
                              const std::function<void(const QString&)>& warn)
{
    // Before anything is copied: a file of any size may be chosen.
    Check_Is_File(backup, largestBackup);
    // The copy is what gets checked, so that nothing can change between the check and the swap.
    const QString copy = session.gsDBPath + ".restored";
    const auto tidy = qScopeGuard([&] { QFile::remove(copy); });
    Copy_File_Safely(backup, copy);
    try {
        // Opened to be written, which puts it back in the rollback journal before it is read.
        Database db =
            Database::Open_Outside_File(copy, session.installation.databasePassword,
                                        Database::Access::ReadWrite, Check_Own_Schema, Check_Intact);
        // Up to date first, so that an older backup has a column for each of this machine's settings.
        Update_Database_Changes(db, warn);
        Keep_This_Machines_Settings(db, session, warn);
    } catch (Failure& failure) {
        failure.description.replace(copy, backup);
        throw;
    }
    session.Close_Databases();
    QFile::remove(session.gsDBPath + "-journal"); // It would be played back into the restored file.
    Replace_File(copy, session.gsDBPath);
}
