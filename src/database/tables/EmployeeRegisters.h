#pragma once

#include "platform/sql/Table.h"

/// An allowance assigned to an employee. It keeps its own type and value when the master changes.
struct EmployeeAllowance {
    int ID = 0;
    int EmployeeID = 0;
    int AllowanceID = 0;
    QString Type;
    Currency Valued;
};
extern const Table<EmployeeAllowance> employeeAllowanceTable;

struct FamilyMember {
    QString Name;
    QDate DOB;
    QString Relationship;
    bool ResidingTogether = false;
};

struct EmployeeFamily {
    int EmployeeID = 0;
    std::array<FamilyMember, 7> members;
};
extern const Table<EmployeeFamily> familyTable;

struct PFNominee {
    QString Nominee;
    QString Address;
    QString Relationship;
    QDate DOB;
    Currency SharedPFAmount;
    QString GaurdiANDetails;
};

struct PensionNominee {
    QString Nominee;
    QString Address;
    QString Relationship;
    QDate DOB;
};

struct EmployeePFNominees {
    int EmployeeID = 0;
    std::array<PFNominee, 5> nominees;
    PensionNominee pension;
};
extern const Table<EmployeePFNominees> pfNomineeTable;

struct ESINominee {
    QString Nominee;
    QString FHName;
    QString Address;
    QDate DOB;
    int Age = 0;
    QString Relationship;
    bool ResidingTogether = false;
};

struct EmployeeESINominees {
    int EmployeeID = 0;
    std::array<ESINominee, 5> nominees;
    ESINominee section50; ///< The nominee under sections 50 (2) and 71.
};
extern const Table<EmployeeESINominees> esiNomineeTable;

struct Attachment {
    int EmployeeID = 0;
    QString RefName;  ///< The name shown.
    QString FileName; ///< The file inside the employee's attachment folder.
    bool IsMarked = false;
};
extern const Table<Attachment> attachmentTable;
