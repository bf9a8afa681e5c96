#include "database/SchemaUpdate.h"

#include "core/GeneralSettings.h"
#include "core/Lookups.h"
#include "database/Schema.h"
#include "database/tables/CommissionSettings.h"
#include "database/tables/Commissions.h"
#include "database/tables/Employees.h"
#include "database/tables/MonthInputs.h"
#include "database/tables/Wages.h"
#include "database/tables/WorkTables.h"
#include "database/tables/Years.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Failure.h"

#include <set>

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

/// The engine's count for AUTOINCREMENT, as every version of it writes the table.
constexpr const char* sequenceTable = "sqlite_sequence";
constexpr const char* sequenceTableSql = "CREATE TABLE sqlite_sequence(name,seq)";

bool Is_Created_By_Update(const std::vector<Step>& steps, const TableSchema& table)
{
    return std::ranges::any_of(steps,
                               [&](const Step& step) { return &step.table == &table && !step.column; });
}

bool Is_Added_By_Update(const std::vector<Step>& steps, const TableSchema& table, const QString& column)
{
    return std::ranges::any_of(steps, [&](const Step& step) {
        return &step.table == &table && step.column && column == step.column;
    });
}

const TableSchema* Find_Table(const QString& name)
{
    const auto& tables = Year_Tables();
    const auto found = std::ranges::find(tables, name, &TableSchema::Name);
    return found == tables.end() ? nullptr : *found;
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
        Check_Own_Schema(db);
        for (const Step& step : Steps()) {
            const QString& table = step.table.Name();
            if (step.column ? Is_Field_Exists(db, table, step.column) : Is_Table_Exists(db, table))
                continue;
            // Every file was shipped with this one, so its absence is worth a word.
            if (&step.table == &wagesAllDaysTable && !step.column)
                warn("Database: Table " + table + " is missing.");
            Apply(db, step);
        }
        // Those that an older file lacks, such as the indexes on columns that a step added, so that it is
        // as fast as a new file.
        const auto indexes = db.Values<QString>("SELECT name FROM sqlite_master WHERE type = 'index'");
        const QStringList present(indexes.begin(), indexes.end());
        const QStringList tables = db.Table_Names();
        for (const TableSchema* table : Year_Tables()) {
            if (tables.contains(table->Name()))
                table->Create_Indexes(db, present);
        }
    });
}

void Check_Own_Schema(Database& db)
{
    const std::vector<Step> steps = Steps();
    const auto notOurs = [&](const QString& what) {
        return Failure(db.Path() + " holds " + what + ", which the payroll program does not make.");
    };
    const auto notPayroll = [&](const QString& lack) {
        return Failure(db.Path() + " is not a payroll data file: " + lack + ".");
    };

    // The engine builds the schema from the text of each row, whatever its type and names say, so every
    // row is judged by all four.
    std::set<const TableSchema*> present;
    for (Statement rows = db.Query("SELECT type, name, tbl_name, sql FROM sqlite_master"); rows.Step();) {
        const auto type = rows.Get_Field_Value<QString>(0);
        const auto name = rows.Get_Field_Value<QString>(1);
        const auto tableName = rows.Get_Field_Value<QString>(2);
        const bool hasText = !rows.Is_Null(3);
        const auto sql = rows.Get_Field_Value<QString>(3);
        if (name == sequenceTable) {
            if (type != "table" || tableName != name || sql != sequenceTableSql)
                throw notOurs("the table " + name + " in another form");
            continue;
        }
        const TableSchema* table = Find_Table(tableName);
        if (!table || (type != "table" && type != "index"))
            throw notOurs("the " + type + " " + name);
        if (type == "index") {
            const auto ours = table->Indexes();
            const bool isOurs =
                hasText ? std::ranges::find(ours, TableSchema::IndexDefinition{name, sql}) != ours.end()
                        : table->Has_Automatic_Indexes() &&
                              name.startsWith("sqlite_autoindex_" + tableName + u'_');
            if (!isOurs)
                throw notOurs("the index " + name);
            continue;
        }
        if (name != tableName)
            throw notOurs("the table " + name);
        const std::optional<QStringList> columns = table->Columns_Defined_By(sql);
        if (!columns)
            throw notOurs("the table " + name + " in another form");
        for (const TableSchema::Column& column : table->Columns()) {
            if (!columns->contains(column.name) && !Is_Added_By_Update(steps, *table, column.name))
                throw notPayroll("its table " + name + " has no column " + column.name);
        }
        present.insert(table);
    }
    for (const TableSchema* table : Year_Tables()) {
        // The single data file of an installation without years has no year label.
        const bool mayBeAbsent = table == &yearCodeTable || Is_Created_By_Update(steps, *table);
        if (!mayBeAbsent && !present.contains(table))
            throw notPayroll("it has no table " + table->Name());
    }
}
