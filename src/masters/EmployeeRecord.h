#pragma once

#include "database/tables/Employees.h"
#include "masters/EmployeeFiles.h"

/// An allowance of the master, as it applies or would apply to one employee.
struct AllowanceChoice {
    bool isAssigned = false;
    int allowanceID = 0;
    QString name;
    bool isPercentage = false;
    Currency value;
};

/// An employee with everything that is shown, saved and deleted together.
struct EmployeeRecord {
    Employee employee;
    std::vector<AllowanceChoice> allowances;
    EmployeeFamily family;
    EmployeePFNominees pfNominees;
    EmployeeESINominees esiNominees;
    std::vector<AttachedFile> attachments;
    QString photoPath; ///< The stored photo or a newly chosen file; empty without a photo.
};

/// The firm's employees of that status, by serial number.
[[nodiscard]] std::vector<int> Load_Employee_IDs(Database& db, int firmID, const QString& status);
[[nodiscard]] EmployeeRecord Load_Employee(Session& session, int employeeID);
/// The employee's own allowances, then the rest of the master; each group by name.
[[nodiscard]] std::vector<AllowanceChoice> Load_Allowance_Choices(Database& db, int employeeID);
/// The names of the departments or of the designations.
[[nodiscard]] QStringList Load_Master_Names(Database& db, const QString& type);

/// The record that New starts from, with an ID that is free in every firm.
[[nodiscard]] Employee New_Employee(Session& session, int firmID);
[[nodiscard]] bool Is_Serial_Number_Used(Database& db, const Employee& employee);

enum class SaveAs { NewEmployee, Change };
/// Stores all rows and files, or none.
void Save_Employee(Session& session, EmployeeRecord record, SaveAs saveAs);

/// The first table, other than the record's own, that refers to the employee.
[[nodiscard]] std::optional<QString> Find_Employee_Use(Database& db, int employeeID);
/// The photo and the attached files stay on disk: earlier years may still list them.
void Delete_Employee(Database& db, int employeeID);

/// Whole calendar months, rounded to years with a half going to the even one. Days play no part.
[[nodiscard]] int Get_Age(QDate birth, QDate today);
