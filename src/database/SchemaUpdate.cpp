#include "database/SchemaUpdate.h"

#include "core/GeneralSettings.h"
#include "core/Lookups.h"
#include "database/tables/CommissionSettings.h"
#include "database/tables/Commissions.h"
#include "database/tables/Employees.h"
#include "database/tables/MonthInputs.h"
#include "database/tables/Wages.h"
#include "database/tables/WorkTables.h"
#include "platform/sql/Transaction.h"

namespace {

struct Step {
    const TableSchema& table;
    const char* column = nullptr; ///< Without one the step creates the table.
    SqlValue existingRowsGet = {};
};

/// In the order in which the file format grew.
std::vector<Step> Steps()
{
    return {
        {employeeTable, "CCA", 0},
        {wagesRegisterTable, "CCA", 0},
        {monthlyRecordTable, "Total_CCA", 0},
        {employeeTable, "SpecialAllowance", 0},
        {wagesRegisterTable, "SpecialAllowance", 0},
        {monthlyRecordTable, "Total_SpecialAllowance", 0},
        {employeeTable, "LIC_AccountNos", ""},
        {generalSettingsTable, "Path_Dropbox_Folder"},
        {generalSettingsTable, "Path_Winrar_Application_File"},
        {employeeTable, "OrderingNo", 0},
        {employeeTable, "IsPhoto", 0},
        {wagesAllDaysTable},
        {employeeTable, "ActivebankAccountSetNo", 1},
        {employeeTable, "BankAccountHolderName_2", ""},
        {employeeTable, "BankAccountNo_2", ""},
        {masterTable},
        {ledgerWorkTable, "EmployeeID"},
        {ledgerWorkTable, "Description"},
        {employeeTable, "AadhaarNo"},
        {halfYearlyWorkTable, "WageDate"},
        {overTimeTable},
        {wagesRegisterTable, "OverTime", 0},
        {monthlyRecordTable, "Total_OverTime", 0},
        {wagesAllDaysTable, "OverTime", 0},
        {employeeTable, "Travelling_Allowance", 0},
        {wagesRegisterTable, "Travelling_Allowance", 0},
        {wagesAllDaysTable, "Travelling_Allowance", 0},
        {employeeTable, "Food_Allowance", 0},
        {wagesRegisterTable, "Food_Allowance", 0},
        {wagesAllDaysTable, "Food_Allowance", 0},
        {employeeTable, "Insurance_Amount", 0},
        {wagesRegisterTable, "Insurance_Amount", 0},
        {wagesAllDaysTable, "Insurance_Amount", 0},
        {employeeTable, "BankName", ""},
        {employeeTable, "BankIFSCCode", ""},
        {employeeTable, "BankName_2", ""},
        {employeeTable, "BankIFSCCode_2", ""},
        {ledgerWorkTable, "Salary_Month"},
        {ledgerWorkTable, "Salary_Date"},
        {ledgerWorkTable, "Employee_ID"},
        {ledgerWorkTable, "Name"},
        {ledgerWorkTable, "LeaveDays"},
        {ledgerWorkTable, "LeaveDays_Remaining"},
        {ledgerWorkTable, "Net_Payable"},
        {ledgerWorkTable, "Allowance_Amount"},
        {ledgerWorkTable, "Commission_Amount"},
        {ledgerWorkTable, "OT_Amount"},
        {ledgerWorkTable, "Advance_AsOn"},
        {ledgerWorkTable, "Advance_Deductions"},
        {ledgerWorkTable, "Advance_Balance"},
        {ledgerWorkTable, "Net_Pay"},
        {ledgerWorkTable, "Qty"},
        {ledgerWorkTable, "Rate"},
        {ledgerWorkTable, "Amount"},
        {ledgerWorkTable, "EmployeeSlNo"},
        {turnOverSlabTable},
        {employeeTable, "TurnOver_Allowance_Type"},
        {turnOverCommissionTable},
        {wagesRegisterTable, "TurnOver_Commission"},
        {ledgerWorkTable, "TurnOver_Commission"},
        {halfYearlyWorkTable, "TotalESIWages"},
        {form7WorkTable, "EW1"},
        {form7WorkTable, "EW2"},
        {form7WorkTable, "EW3"},
        {form7WorkTable, "EW4"},
        {form7WorkTable, "EW5"},
        {form7WorkTable, "EW6"},
    };
}

void Seed_Masters(Database& db)
{
    for (const QString type : {"Department", "Designation"}) {
        db.Execute(QString("INSERT INTO Masters (Name, Type) SELECT DISTINCT TRIM(%1) COLLATE NOCASE, ? "
                           "FROM Employees WHERE TRIM(%1) <> ''")
                       .arg(type),
                   {type});
    }
}

void Apply(Database& db, const Step& step)
{
    Transaction transaction(db);
    if (step.column) {
        step.table.Add_Column(db, step.column);
        if (step.existingRowsGet != SqlValue())
            db.Execute("UPDATE " + step.table.Name() + " SET " + step.column + " = ?",
                       {step.existingRowsGet});
    } else {
        step.table.Create(db);
        if (&step.table == &masterTable)
            Seed_Masters(db);
    }
    transaction.Commit();
}

} // namespace

void Update_Database_Changes(Database& db, const std::function<void(const QString&)>& warn)
{
    In_Routine("Database Updates Module", "Update_Database_Changes", [&] {
        for (const Step& step : Steps()) {
            const QString& table = step.table.Name();
            if (step.column ? Is_Field_Exists(db, table, step.column) : Is_Table_Exists(db, table))
                continue;
            // Every file was shipped with this one, so its absence is worth a word.
            if (&step.table == &wagesAllDaysTable && !step.column)
                warn("Database: Table " + table + " is missing.");
            Apply(db, step);
        }
    });
}

bool Is_Created_By_Update(const TableSchema& table)
{
    return std::ranges::any_of(Steps(),
                               [&](const Step& step) { return &step.table == &table && !step.column; });
}
