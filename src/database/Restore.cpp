#include "database/Restore.h"

#include "core/GeneralSettings.h"
#include "database/SchemaUpdate.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"

#include <QFile>
#include <QScopeGuard>

namespace {

void Check_Backup(Database& db)
{
    // The text first: the integrity check evaluates every CHECK constraint and index expression that the
    // schema holds, and a foreign one can keep it busy for hours.
    Check_Own_Schema(db);
    if (db.Values<QString>("PRAGMA integrity_check") != std::vector<QString>{"ok"})
        throw Failure("The backup is damaged.");
}

} // namespace

void Restore_Working_Database(Session& session, const QString& backup,
                              const std::function<void(const QString&)>& warn)
{
    // The copy is what gets checked, so that nothing can change between the check and the swap.
    const QString copy = session.gsDBPath + ".restored";
    const auto tidy = qScopeGuard([&] { QFile::remove(copy); });
    Copy_File_Safely(backup, copy);
    try {
        // Opened to be written, which puts it back in the rollback journal before it is read.
        Database db = Database::Open(copy, session.installation.databasePassword);
        Check_Backup(db);
        // Up to date first, so that an older backup has a column for each of this machine's settings.
        Update_Database_Changes(db, warn);
        // The programs and folders that this machine runs are its own, never those of the backup's maker.
        Update_General_Settings(db, session.general);
    } catch (Failure& failure) {
        failure.description.replace(copy, backup);
        throw;
    }
    session.Close_Databases();
    QFile::remove(session.gsDBPath + "-journal"); // It would be played back into the restored file.
    Replace_File(copy, session.gsDBPath);
}
