/*
 * Rebuilds a database in an older shape by dropping whole tables and then taking the later columns
 * out of others. Each of the latter is copied to a temporary table, dropped, created again from
 * its own edited SQL and filled from the copy, after which its remaining indexes are made again.
 * Everything happens in one transaction, committed at the end.
 */
#include "support/OldestForm.h"

#include "platform/sql/Database.h"
#include "platform/sql/Transaction.h"

void Reduce_To_Oldest_Form(Database& db)
{
    // The trailing space lets further names follow directly. Where the list stands alone it leaves
    // an empty last name, which matches no column.
    const QString newPay = "OverTime Travelling_Allowance Food_Allowance Insurance_Amount ";
    const std::map<QString, QString> laterColumns{
        {"Employees",
         newPay + "CCA SpecialAllowance LIC_AccountNos OrderingNo IsPhoto ActivebankAccountSetNo "
                  "BankAccountHolderName_2 BankAccountNo_2 AadhaarNo BankName BankIFSCCode BankName_2 "
                  "BankIFSCCode_2 TurnOver_Allowance_Type"},
        {"WagesRegister", newPay + "CCA SpecialAllowance TurnOver_Commission"},
        {"WagesRegister_AllDays", newPay},
        {"MonthlyRecord", "Total_CCA Total_SpecialAllowance Total_OverTime"},
        {"GeneralSettings", "Path_Dropbox_Folder Path_Winrar_Application_File"},
        {"Reports_HalfYearly", "WageDate"},
        {"Report_AdvanceLedger",
         "EmployeeID Description Salary_Month Salary_Date Employee_ID Name LeaveDays "
         "LeaveDays_Remaining Net_Payable Allowance_Amount Commission_Amount OT_Amount "
         "Advance_AsOn Advance_Deductions Advance_Balance Net_Pay Qty Rate Amount "
         "EmployeeSlNo TurnOver_Commission"},
    };

    Transaction transaction(db);
    for (const QString table :
         {"Masters", "OverTime", "Settings_TurnOver_Allowance", "Month_Bill_TurnOver_Commission"})
        db.Execute("DROP TABLE " + table);
    for (const auto& [table, later] : laterColumns) {
        const QStringList laterNames = later.split(u' ');
        // Takes the first word without its backticks, so it serves both for a column definition
        // and for a bare column name in an index.
        const auto isLater = [&](const QString& definition) {
            return laterNames.contains(definition.section(u' ', 0, 0).remove(u'`'));
        };
        const auto sqlOf = [&](const char* type) {
            return db.Values<QString>("SELECT sql FROM sqlite_master WHERE type = ? AND tbl_name = ?",
                                      {type, table});
        };
        // "CREATE TABLE Name (`A` TYPE, `B` TYPE)", and each index "CREATE INDEX ... ON Name (A, B)"
        const QString created = sqlOf("table").at(0);
        const qsizetype open = created.indexOf(u'(');
        // The split relies on ", " standing only between columns: a definition that held one
        // itself, as in a type with two arguments, would be cut in two.
        QStringList definitions = created.mid(open + 1).chopped(1).split(", ");
        definitions.removeIf(isLater);
        // The index statements have to be read before the table is dropped, since SQLite drops a
        // table's indexes with it.
        const std::vector<QString> indexes = sqlOf("index");

        QStringList names;
        for (const QString& definition : definitions)
            names << definition.section(u' ', 0, 0);
        db.Execute("CREATE TEMP TABLE Reduced AS SELECT " + names.join(", ") + " FROM " + table);
        db.Execute("DROP TABLE " + table);
        db.Execute(created.left(open + 1) + definitions.join(", ") + ")");
        // No column names are needed here, because the copy was selected in the order of the same
        // definitions that the new table was created from.
        db.Execute("INSERT INTO " + table + " SELECT * FROM Reduced");
        db.Execute("DROP TABLE Reduced");
        // An index on a later column came with that column.
        for (const QString& index : indexes) {
            // What follows the last bracket, less the closing one, is the column list. One later
            // column in it is enough to leave the index out.
            if (!std::ranges::any_of(index.section(u'(', -1).chopped(1).split(", "), isLater))
                db.Execute(index);
        }
    }
    transaction.Commit();
}
