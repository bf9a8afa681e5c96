/*
 * Builds the table that maps a menu command's name to the function that carries it out. Every
 * function takes the session as its argument, so a screen gets its database, prompts and workspace
 * from there. Child and Modal turn a screen class into such a function, and Advances_Of makes one
 * that first notes which kind of advance is meant. Commands that need other arguments are written
 * as small lambdas, while the backup and restore functions already fit and are listed directly.
 */
#include "app/Commands.h"

// Monthly inputs
#include "wages/screens/frmAbsentDays.h"
#include "wages/screens/frmIncentive.h"
#include "wages/screens/frmOverTime.h"

// Wages
#include "wages/screens/frmWagesRegister.h"

// Advances and bonus
#include "advances/AdvanceEntries.h"
#include "advances/screens/frmAdvanceDeductions.h"
#include "advances/screens/frmAdvanceDetails.h"
#include "advances/screens/frmAdvanceLedger.h"
#include "advances/screens/frmBonusRegister.h"

// Enquiries
#include "reports/periodic/screens/frmEmployeeWageInfo.h"
#include "reports/periodic/screens/frmEmployerContributionInfo.h"

// Monthly reports
#include "reports/monthly/screens/frmReport_Month.h"

// Periodic reports
#include "reports/periodic/screens/frmReport_Between_Months.h"
#include "reports/periodic/screens/frmReport_General.h"
#include "reports/periodic/screens/frmReport_HalfYear.h"
#include "reports/periodic/screens/frmReport_Quarterly.h"
#include "reports/periodic/screens/frmReport_Year.h"

// Employees
#include "masters/screens/frmEmployeeDetails.h"

// Firms and rates
#include "masters/screens/frmAllowances.h"
#include "masters/screens/frmContriPerce.h"
#include "masters/screens/frmFirmDetails.h"
#include "masters/screens/frmProfTaxSettings.h"
#include "masters/screens/frmSettings_IncomeTax_Slab.h"
#include "shell/screens/frmMaster.h"

// Commissions
#include "commission/screens/frmImport_Commission_Advance.h"
#include "commission/screens/frmSettings_Agent_BagSale.h"
#include "commission/screens/frmSettings_Commission.h"
#include "commission/screens/frmSettings_Data_Files.h"
#include "commission/screens/frmSettings_TurnOver_Commission.h"

// Activity log
#include "printing/screens/ShowReport.h"

// Administration
#include "database/screens/BackupRestore.h"
#include "database/screens/frmFinancialYear_Entry.h"
#include "database/screens/frmFinancialYear_View.h"
#include "database/screens/frmYearEndProcess.h"
#include "shell/screens/frmGeneralOptions.h"
#include "shell/screens/frmUserProfile.h"

namespace {

// Opens the screen inside the main window's workspace. Each use such as Child<frmOverTime> is a
// plain function of the session, so it can stand in the table without a lambda. The workspace
// pointer is followed when the command runs, not when the table is built, so it must be set by
// then.
template <class Form>
void Child(Session& session)
{
    session.workspace->Show<Form>();
}

// The counterpart of Child for screens that are shown modally. It does not touch the workspace, so
// it also suits a command that runs without one.
template <class Form>
void Modal(Session& session)
{
    Show_Modal<Form>(session);
}

// Payments and receipts share one screen and differ only in the type left in the session.
auto Advances_Of(const QString& type)
{
    // The type is captured by value because the returned function is called long after this one
    // has ended, when a reference to the argument would dangle. It is written to the session
    // before the screen is shown, so that the screen can find it there. Both commands write the
    // same field, so it holds the type of whichever ran last.
    return [type](Session& session) {
        session.gsAdvanceType = type;
        frmAdvanceDetails::Show(session);
    };
}

} // namespace

// Building the table opens nothing; it stores functions to be called later. The keys are plain
// strings that the compiler cannot check, so a renamed menu command must be renamed here too. To
// add a screen, include its header and enter it with Child or Modal. The automatic backup takes
// its key from frmMain, so that the window and this table use the same one.
Commands Make_Commands()
{
    return {
        // Monthly inputs
        {"mnuAbsentDays", Modal<frmAbsentDays>},
        {"mnuIncentive", Modal<frmIncentive>},
        {"mnuOverTime", Child<frmOverTime>},

        // Wages
        {"mnuWagesRegister", Child<frmWagesRegister>},

        // Advances and bonus
        {"mnuPayment", Advances_Of(advancePayments)},
        {"mnuReceipts", Advances_Of(advanceReceipts)},
        {"mnuAdvanceDeductions", Child<frmAdvanceDeductions>},
        {"mnuAdvanceLedger", Child<frmAdvanceLedger>},
        {"mnuBonusRegister", Child<frmBonusRegister>},

        // Enquiries
        {"mnuWageInfo", Child<frmEmployeeWageInfo>},
        {"mnuEmployerContributionInfo", Child<frmEmployerContributionInfo>},

        // Monthly reports
        {"mnuMonthlyReports", Child<frmReport_Month>},

        // Periodic reports
        {"mnuQuarterlyReports", Child<frmReport_Quarterly>},
        {"mnuHalfYearlyReports", Child<frmReport_HalfYear>},
        {"mnuYearlyReports", Child<frmReport_Year>},
        {"mnuReport_Between_Months", Child<frmReport_Between_Months>},
        {"mnuGeneralReports", Child<frmReport_General>},

        // Employees
        {"mnuEmployeeDetails", Child<frmEmployeeDetails>},

        // Firms and rates
        {"mnuFirmDetails", Child<frmFirmDetails>},
        {"mnuContriPerce", Modal<frmContriPerce>},
        {"mnuAllowances", Child<frmAllowances>},
        {"mnuDesignation", [](Session& session) { Show_Master(session, "Designation"); }},
        {"mnuDepartment", [](Session& session) { Show_Master(session, "Department"); }},
        {"mnuProfessionalTax", Modal<frmProfTaxSettings>},
        {"mnuSettings_IncomeTax_Slab", Child<frmSettings_IncomeTax_Slab>},

        // Commissions
        {"mnuCommission", Child<frmImport_Commission_Advance>},
        {"mnuSettings_Agents_BagSale", Child<frmSettings_Agent_BagSale>},
        {"mnuSettings_Commission", Child<frmSettings_Commission>},
        {"mnuSettings_Data_Files", Child<frmSettings_Data_Files>},
        {"mnuSettings_TurnOver_Commission", Child<frmSettings_TurnOver_Commission>},

        // Activity log
        {"mnuViewLog",
         [](Session& session) {
             Show_Report(session, {"ActivityLog.Rpt", "ActivityLog", "Activity Log"});
         }},

        // Administration
        {"mnuUserProfile", Child<frmUserProfile>},
        {"mnuGeneralOptions", Child<frmGeneralOptions>},
        {"mnuFinancialYear_View", Modal<frmFinancialYear_View>},
        {"mnuFinancialYear_Entry", Modal<frmFinancialYear_Entry>},
        {"mnuYearEndProcess", Modal<frmYearEndProcess>},
        {"mnuBackup", Backup_Data},
        {"mnuRestore", Restore_Data},
        {frmMain::autoBackup, Auto_Backup_Data},
    };
}
