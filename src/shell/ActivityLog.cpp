/*
 * Writes the activity log and clears it.
 */
#include "shell/ActivityLog.h"

#include "database/tables/Users.h"
#include "platform/sql/Transaction.h"

void Log_Activity(Database& db, const QString& userName, const QDateTime& now, const QString& activity,
                  const QString& description)
{
    // The values go by position, and the same moment fills two columns.
    activityLogTable.Insert(db, {userName, activity, now, now, description});
}

void Clear_Activity_Log(Database& db, const QString& userName, const QDateTime& now)
{
    // Deleting and recording belong together: without the transaction, a failed insert would leave
    // an empty log with no sign of who cleared it.
    Transaction transaction(db);
    activityLogTable.Delete_All(db);
    Log_Activity(db, userName, now, "Activity Log", "Activity log cleared");
    transaction.Commit();
}
