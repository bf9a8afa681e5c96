#pragma once

#include "core/UserRights.h"
#include "platform/sql/Table.h"

struct UserProfile {
    int UserCode = 0; ///< -1 for the administrator.
    QString UserName; ///< Encoded; see Encode_Text.
    QString Password; ///< A salted hash; see Hash_Password.
    QString Remarks;
    UserRights rights;
};
extern const Table<UserProfile> userProfileTable;

/// A login, a logout or a clearing of the log.
struct ActivityEntry {
    QString UserName;
    QString Activity;
    QDateTime ActivityDate;
    QDateTime ActivityTime;
    QString Description;
};
extern const Table<ActivityEntry> activityLogTable;
