#include "shell/ActivityLog.h"

#include "database/tables/Users.h"
#include "platform/sql/Transaction.h"

void Log_Activity(Session& session, const QString& activity, const QString& description)
{
    const QDateTime now = session.clock.Now();
    activityLogTable.Insert(session.Working_Database(),
                            {session.gsUserName, activity, now, now, description});
}

void Clear_Activity_Log(Session& session)
{
    Transaction transaction(session.Working_Database());
    activityLogTable.Delete_All(session.Working_Database());
    Log_Activity(session, "Activity Log", "Activity log cleared");
    transaction.Commit();
}
