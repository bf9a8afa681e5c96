/*
 * Binds the monthly leave, incentive and overtime inputs to their tables by pairing each column
 * name with a struct member. The composite indexes let a query fix the firm or the employee first
 * and then narrow by date.
 */
#include "database/tables/MonthInputs.h"

const Table<LeaveEntry> leaveDaysTable{
    "LeaveDays",
    Field{"EmployeeID", &LeaveEntry::EmployeeID},
    Field{"FirmID", &LeaveEntry::FirmID},
    Field{"AbsentDays", &LeaveEntry::AbsentDays},
    Field{"WeeklyOffDays", &LeaveEntry::WeeklyOffDays},
    Field{"EntryDate", &LeaveEntry::EntryDate},
    Index{"FirmID, EntryDate"},
    Index{"EmployeeID, EntryDate"},
};

const Table<IncentiveEntry> incentiveTable{
    "Incentives",
    Field{"EmployeeID", &IncentiveEntry::EmployeeID},
    Field{"FirmID", &IncentiveEntry::FirmID},
    Field{"EntryDate", &IncentiveEntry::EntryDate},
    Field{"Amount", &IncentiveEntry::Amount},
    Index{"FirmID, EntryDate"},
};

// Overtime rows carry an ID of their own, indexed so that one entry can be found without its firm
// or date.
const Table<OverTimeEntry> overTimeTable{
    "OverTime",
    Field{"FirmID", &OverTimeEntry::FirmID},
    Field{"ID", &OverTimeEntry::ID},
    Field{"EntryDate", &OverTimeEntry::EntryDate},
    Field{"EmployeeID", &OverTimeEntry::EmployeeID},
    Field{"Amount", &OverTimeEntry::Amount},
    Field{"Remarks", &OverTimeEntry::Remarks},
    Index{"FirmID, EntryDate"},
    Index{"ID"},
};
