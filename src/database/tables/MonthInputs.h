#pragma once

#include "platform/sql/Table.h"

struct LeaveEntry {
    int EmployeeID = 0;
    int FirmID = 0;
    float AbsentDays = 0;
    float WeeklyOffDays = 0;
    QDate EntryDate; ///< The first day of the month.
};
extern const Table<LeaveEntry> leaveDaysTable;

struct IncentiveEntry {
    int EmployeeID = 0;
    int FirmID = 0;
    QDate EntryDate; ///< The first day of the month.
    Currency Amount;
};
extern const Table<IncentiveEntry> incentiveTable;

struct OverTimeEntry {
    int FirmID = 0;
    int ID = 0;
    QDate EntryDate;
    int EmployeeID = 0;
    Currency Amount;
    QString Remarks;
};
extern const Table<OverTimeEntry> overTimeTable;
