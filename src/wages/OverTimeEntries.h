#pragma once

#include "database/tables/MonthInputs.h"
#include "platform/values/Choice.h"

/// An entry as it is listed.
struct OverTimeLine {
    int ID = 0;
    QDate EntryDate;
    QString Employee; ///< Empty when his record has been deleted.
    Currency Amount;
};

/// What is left empty does not narrow the search.
struct OverTimeFilter {
    int firmID = 0;
    QDate from;
    QDate to;
    QString namePrefix;
};

/// By date, then by name.
[[nodiscard]] std::vector<OverTimeLine> Find_OverTime(Database& db, const OverTimeFilter& filter);

/// Throws when there is no such entry.
[[nodiscard]] OverTimeEntry Load_OverTime(Database& db, int id);

/// Those who can be given overtime: the firm's employees who have neither left nor been transferred.
[[nodiscard]] std::vector<Choice> Load_OverTime_Employees(Database& db, int firmID);

/// An entry without an ID is added.
void Save_OverTime(Database& db, OverTimeEntry entry);
void Delete_OverTime(Database& db, int id);
