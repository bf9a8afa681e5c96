#include "masters/EmployeeRecord.h"

#include "core/Client.h"
#include "core/Lookups.h"
#include "core/RecordUse.h"
#include "core/Session.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Rounding.h"
#include "shell/PickLists.h"

#include <QFileInfo>

namespace {

constexpr const char* label = "Employee Details";

std::array<const TableSchema*, 5> Dependent_Tables()
{
    return {&employeeAllowanceTable, &attachmentTable, &familyTable, &esiNomineeTable, &pfNomineeTable};
}

int New_Employee_ID(Database& db)
{
    return New_ID(db, "ID", "Employees");
}

Failure Vanished(int employeeID)
{
    return Failure(QString("The employee with the ID %1 no longer exists.").arg(employeeID));
}

template <class Register>
Register Load_Register(Database& db, const Table<Register>& table, int employeeID)
{
    return table.First(db, "WHERE EmployeeID = ? ORDER BY rowid", {employeeID}).value_or(Register{});
}

template <class Register>
void Save_Register(Database& db, const char* routine, const Table<Register>& table, Register row,
                   int employeeID)
{
    row.EmployeeID = employeeID;
    In_Routine(label, routine, [&] {
        table.Delete(db, "EmployeeID = ?", {employeeID});
        table.Insert(db, row);
    });
}

void SaveFields_Main(Database& db, const Employee& employee, SaveAs saveAs)
{
    if (saveAs == SaveAs::NewEmployee)
        employeeTable.Insert(db, employee);
    else if (employeeTable.Update(db, employee, "ID = ?", {employee.ID}) == 0)
        throw Vanished(employee.ID);
}

void SaveFields_Allowances(Database& db, const std::vector<AllowanceChoice>& choices, int employeeID)
{
    employeeAllowanceTable.Delete(db, "EmployeeID = ?", {employeeID});
    int id = New_ID(db, "ID", employeeAllowanceTable.Name());
    for (const AllowanceChoice& choice : choices) {
        if (!choice.isAssigned)
            continue;
        // The master may have lost it since the list was shown; the next allowance would inherit the row.
        if (Get_RecordsCount(db, "Allowances", "ID = ?", {choice.allowanceID}) == 0)
            throw Failure(QString("The allowance %1 no longer exists.").arg(choice.name));
        employeeAllowanceTable.Insert(db, EmployeeAllowance{id++, employeeID, choice.allowanceID,
                                                            choice.isPercentage ? "Percentage" : "Amount",
                                                            choice.value});
    }
}

} // namespace

std::vector<int> Load_Employee_IDs(Database& db, int firmID, const QString& status)
{
    return db.Values<int>(
        "SELECT ID FROM Employees WHERE FirmID = ?" + Get_Status_Filter(status) + " ORDER BY SlNo", {firmID});
}

EmployeeRecord Load_Employee(Session& session, int employeeID)
{
    Database& db = session.Working_Database();
    const std::optional<Employee> employee = employeeTable.First(db, "WHERE ID = ?", {employeeID});
    if (!employee)
        throw Vanished(employeeID);
    const EmployeeFiles files(session, employeeID);
    files.Recover();
    const QString photoPath = employee->IsPhoto ? files.Photo_Path() : QString();
    return {
        .employee = *employee,
        .allowances = Load_Allowance_Choices(db, employeeID),
        .family = Load_Register(db, familyTable, employeeID),
        .pfNominees = Load_Register(db, pfNomineeTable, employeeID),
        .esiNominees = Load_Register(db, esiNomineeTable, employeeID),
        .attachments =
            In_Routine(label, "FillFileds_Attachments", [&] { return Load_Attachments(db, employeeID); }),
        .photoPath = QFileInfo(photoPath).isFile() ? photoPath : QString(),
    };
}

std::vector<AllowanceChoice> Load_Allowance_Choices(Database& db, int employeeID)
{
    using A = AllowanceChoice;
    return db.Records(R"(
        SELECT 1 AS Assigned, A.ID, A.Name AS Name, EA.Type = 'Percentage' COLLATE BINARY, EA.Valued
        FROM EmployeesAllowance EA JOIN Allowances A ON A.ID = EA.AllowanceID WHERE EA.EmployeeID = ?1
        UNION ALL
        SELECT 0, ID, Name, Type = 'Percentage' COLLATE BINARY, Value FROM Allowances A
        WHERE NOT EXISTS (SELECT 1 FROM EmployeesAllowance WHERE EmployeeID = ?1 AND AllowanceID = A.ID)
        ORDER BY Assigned DESC, Name COLLATE NOCASE)",
                      {employeeID}, &A::isAssigned, &A::allowanceID, &A::name, &A::isPercentage, &A::value);
}

QStringList Load_Master_Names(Database& db, const QString& type)
{
    const auto names = db.Values<QString>("SELECT Name FROM Masters WHERE Type = ? ORDER BY Name", {type});
    return {names.begin(), names.end()};
}

Employee New_Employee(Session& session, int firmID)
{
    Database& db = session.Working_Database();
    const bool proposes = session.Current_Client().Proposes_Serial_Numbers();
    return {
        .ID = New_Employee_ID(db),
        .SlNo =
            proposes ? Get_Name_Or_Value<int>(db, "MAX(SlNo)", "Employees", "FirmID = ?", {firmID}) + 1 : 0,
        .Sex = "Male",
        .DOB = session.clock.Today(),
        .DOJ = session.clock.Today(),
        .FirmID = firmID,
        .InsuranceApplicable = true,
        .PFApplicable = true,
        .IsShowinWagesRegister = true,
        .IsProfessionalTaxApplicable = true,
        .MaritalStatus = "Married",
        .EmployedType = "Contract",
    };
}

bool Is_Serial_Number_Used(Database& db, const Employee& employee)
{
    return Get_RecordsCount(db, "Employees", "FirmID = ? AND SlNo = ? AND ID <> ?",
                            {employee.FirmID, employee.SlNo, employee.ID}) > 0;
}

void Save_Employee(Session& session, EmployeeRecord record, SaveAs saveAs)
{
    Employee& employee = record.employee;
    employee.IsESIFixedDecutionAmount = employee.ESIFixedDecutionAmount > 0;
    employee.IsPFFixedDecutionAmount = employee.PFFixedDecutionAmount > 0;
    employee.IsPhoto = !record.photoPath.isEmpty();

    Database& db = session.Working_Database();
    const EmployeeFiles files(session, employee.ID);
    FileSwap swap(files.Swap_Scope());
    Transaction transaction(db);
    In_Routine(label, "SaveFields_Main", [&] { SaveFields_Main(db, employee, saveAs); });
    In_Routine(label, "SaveFields_Allowances",
               [&] { SaveFields_Allowances(db, record.allowances, employee.ID); });
    Save_Register(db, "SaveFields_Family", familyTable, record.family, employee.ID);
    Save_Register(db, "SaveFields_PFNominee", pfNomineeTable, record.pfNominees, employee.ID);
    Save_Register(db, "SaveFields_ESINominee", esiNomineeTable, record.esiNominees, employee.ID);
    In_Routine(label, "SaveFields_Attachments",
               [&] { files.SaveFields_Attachments(record.attachments, swap); });
    In_Routine(label, "Save_Photo", [&] { files.Save_Photo(record.photoPath, swap); });
    swap.Swap_In();
    transaction.Commit();
    swap.Keep();
}

std::optional<QString> Find_Employee_Use(Database& db, int employeeID)
{
    QStringList own;
    for (const TableSchema* table : Dependent_Tables())
        own << table->Name();
    return Is_TableID_Used(db, "EmployeeID", employeeID, own);
}

void Delete_Employee(Database& db, int employeeID)
{
    Transaction transaction(db);
    employeeTable.Delete(db, "ID = ?", {employeeID});
    for (const TableSchema* table : Dependent_Tables())
        table->Delete(db, "EmployeeID = ?", {employeeID});
    transaction.Commit();
}

int Get_Age(QDate birth, QDate today)
{
    const int months = 12 * (today.year() - birth.year()) + today.month() - birth.month();
    return static_cast<int>(Round_Half_Even(months / 12.0).Rupees());
}
