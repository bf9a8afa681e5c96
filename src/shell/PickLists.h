#pragma once

#include "platform/sql/Database.h"
#include "platform/values/Choice.h"

/// The entries of the status choice, as they are shown and kept in gsEmployeeStatus.
inline constexpr const char* anyStatus = "[BOTH]";
inline constexpr const char* workingStatus = "WORKING EMPLOYEES";
inline constexpr const char* resignedStatus = "RESIGNED EMPLOYEES";

/// A condition to append to a WHERE clause over Employees.
[[nodiscard]] QString Get_Status_Filter(const QString& status);

struct ListedEmployee {
    int ID = 0;
    int SlNo = 0;
    QString PFAccountNo;
    QString InsuranceNo;
    QString Name;
};

[[nodiscard]] std::vector<ListedEmployee> List_Employees(Database& db, int firmID, const QString& status);

/// Those of any status whose `column` begins with `prefix`; without a prefix everyone, by PF number.
[[nodiscard]] std::vector<ListedEmployee> Search_Employees(Database& db, int firmID, const char* column,
                                                           const QString& prefix);

[[nodiscard]] std::vector<Choice> Search_Allowances(Database& db, const QString& prefix);
