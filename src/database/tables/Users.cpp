/*
 * Maps user accounts with their rights, and the log of their activity, to database columns. The
 * rights have a field list of their own, which the account table takes in through Nested.
 */
#include "database/tables/Users.h"

namespace {

// Has to stay above userProfileTable: objects in one source file are initialised in the order of
// their definitions, and that table is built from this list. A new right needs a member in
// UserRights and a Field here.
const Fields<UserRights> rightsFields{
    Field{"FirmDetails", &UserRights::FirmDetails},
    Field{"EmployeeDetails", &UserRights::EmployeeDetails},
    Field{"Contribution", &UserRights::Contribution},
    Field{"Allowance", &UserRights::Allowance},
    Field{"AdvDeduction", &UserRights::AdvDeduction},
    Field{"AdvPayment", &UserRights::AdvPayment},
    Field{"AdvReceipts", &UserRights::AdvReceipts},
    Field{"LeaveDays", &UserRights::LeaveDays},
    Field{"WagesRegister", &UserRights::WagesRegister},
    Field{"RemiDate", &UserRights::RemiDate},
    Field{"WageInfo", &UserRights::WageInfo},
    Field{"ContriInfo", &UserRights::ContriInfo},
    Field{"Reports", &UserRights::Reports},
    Field{"ViewLog", &UserRights::ViewLog},
    Field{"ClearLog", &UserRights::ClearLog},
    Field{"Backup", &UserRights::Backup},
    Field{"Restore", &UserRights::Restore},
};

} // namespace

const Table<UserProfile> userProfileTable{
    "UserProfile",
    Field{"UserCode", &UserProfile::UserCode},
    Field{"UserName", &UserProfile::UserName},
    Field{"Password", &UserProfile::Password},
    Field{"Remarks", &UserProfile::Remarks},
    Nested(&UserProfile::rights, rightsFields),
};

// An entry names its user by UserName and holds no UserCode, so it has no key that ties it to an
// account row.
const Table<ActivityEntry> activityLogTable{
    "ActivityLog",
    Field{"UserName", &ActivityEntry::UserName},
    Field{"Activity", &ActivityEntry::Activity},
    Field{"ActivityDate", &ActivityEntry::ActivityDate},
    Field{"ActivityTime", &ActivityEntry::ActivityTime},
    Field{"Description", &ActivityEntry::Description},
};
