#include "database/YearEnd.h"

#include "database/DataFiles.h"
#include "database/SchemaUpdate.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Failure.h"
#include "platform/values/Text.h"

namespace {

constexpr const char* label = "Year End Process";

constexpr std::array carriedTables{
    "AdvanceDetails",
    "Allowances",
    "Contributions",
    "DealerInfo",
    "Employee_Attachments",
    "Employee_ESI_NomineeDetails",
    "Employee_PF_NomineeDetails",
    "Employees",
    "EmployeesAllowance",
    "EmployeesDetails",
    "FirmDetails",
    "GeneralSettings",
    "MonthCode",
    "ProfTaxSettings",
    "Settings_Agent_BagSale",
    "Settings_Commission",
    "Settings_Data_Files",
    "Settings_IncomeTax_Slab",
    "Settings_Units",
    "UserProfile",
    "Masters",
    "Settings_TurnOver_Allowance",
};

} // namespace

void Update_Masters(Database& closingYear, Database& nextYear)
{
    In_Routine(label, "Update_Masters", [&] {
        // A trigger or view in it would go to work on the rows carried in.
        Check_Own_Schema(nextYear);
        Transaction transaction(nextYear);
        for (const QString& table : nextYear.Table_Names()) {
            if (!Is_Same_Text(table, "YearCode"))
                nextYear.Execute("DELETE FROM " + Quote_Name(table));
        }
        for (const char* table : carriedTables)
            In_Routine(label, "Update_Data", [&] { Update_Data(closingYear, nextYear, table); });
        transaction.Commit();
    });
}
