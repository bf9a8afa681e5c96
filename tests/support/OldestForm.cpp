#include "support/OldestForm.h"

#include "platform/sql/Database.h"
#include "platform/sql/Transaction.h"

void Reduce_To_Oldest_Form(Database& db)
{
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
        QStringList names;
        QStringList definitions;
        for (const auto& column : db.Columns_Of(table)) {
            if (!later.split(u' ').contains(column.name)) {
                names << column.name;
                definitions << column.name + " " + column.type;
            }
        }
        db.Execute("CREATE TABLE Reduced (" + definitions.join(", ") + ")");
        db.Execute("INSERT INTO Reduced SELECT " + names.join(", ") + " FROM " + table);
        db.Execute("DROP TABLE " + table);
        db.Execute("ALTER TABLE Reduced RENAME TO " + table);
    }
    transaction.Commit();
}
