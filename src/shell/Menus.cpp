/*
 * Describes the whole menu bar as data: a tree of entries in the order in which they are listed.
 * An entry gives its name, caption and shortcut, then what has to be there before it can be used,
 * the user right it depends on and the feature it is shown with. For example, mnuWageInfo has
 * Ctrl+I, needs a firm with employees and depends on the WageInfo right. Entries that stop early
 * keep the defaults for the rest, so one without a right has a null pointer there.
 */
#include "shell/Menus.h"

// Built at the first call and kept until the program ends, so callers may hold the reference. The
// rights are pointers to members of UserRights, not values: the table knows nothing of the current
// user and stays valid after another login. Values without names go by position, so a field added
// in the middle of MenuEntry would shift them. Give each shortcut to one entry only, as Qt
// triggers neither of two active actions that share one.
const std::vector<MenuEntry>& Menu_Bar()
{
    using enum Before;
    using R = UserRights;
    // An entry with neither name nor caption is a dividing line; it is copied wherever it is
    // listed. The line above Financial Year is written out instead, because it must carry the same
    // ShownWith condition as that submenu, or it would remain when the submenu is hidden.
    const MenuEntry separator;
    // clang-format off
    static const std::vector<MenuEntry> bar{
        {.name = "mnuFile", .caption = "&File", .entries = {
            {"mnuAbsentDays", "Absent Days", "Ctrl+L", FirmAndMonth, &R::LeaveDays},
            {"mnuIncentive", "Incentive", "", FirmAndMonth, nullptr, ShownWith::Nothing},
            {"mnuOverTime", "Over Time", "F1", Firm, nullptr, ShownWith::OverTime},
            {"mnuCommission", "Import: Commission && Advance", "", FirmAndMonth, nullptr, ShownWith::Commissions},
            {"mnuWagesRegister", "Wages Register", "Ctrl+R", FirmAndMonth, &R::WagesRegister},
            {"mnuBonusRegister", "Bonus Register", "", FirmAndMonth},
            separator,
            {"mnuWageInfo", "Wage Information", "Ctrl+I", FirmWithEmployees, &R::WageInfo},
            {"mnuEmployerContributionInfo", "Employer Contribution Info", "Ctrl+E", FirmWithWages, &R::ContriInfo},
            separator,
            {"mnuExit", "&Exit", "Ctrl+Q"}}},
        {.name = "mnuAdvance", .caption = "&Advance", .entries = {
            {"mnuAdvanceDeductions", "Advance Deductions", "Ctrl+N", FirmAndMonth, &R::AdvDeduction},
            {"mnuPayment", "Payment", "Ctrl+Y", Firm, &R::AdvPayment},
            {"mnuReceipts", "Receipts", "Ctrl+T", Firm, &R::AdvReceipts},
            {"mnuAdvanceLedger", "Ledger", "Ctrl+G", Firm}}},
        {.name = "mnuReports", .caption = "&Reports", .entries = {
            {"mnuMonthlyReports", "Monthly Reports", "F5", Nothing, &R::Reports},
            {"mnuQuarterlyReports", "Quarterly Reports", "", Nothing, &R::Reports},
            {"mnuHalfYearlyReports", "Half Yearly Reports", "F2", Nothing, &R::Reports},
            {"mnuYearlyReports", "Yearly Reports", "F3", Nothing, &R::Reports},
            {"mnuReport_Between_Months", "Between Months", "", Nothing, &R::Reports},
            {"mnuGeneralReports", "General Reports", "F4", Firm, &R::Reports}}},
        {.name = "mnuSetup", .caption = "&Setup", .entries = {
            {"mnuFirmDetails", "Firm Details", "", Nothing, &R::FirmDetails},
            {"mnuEmployeeDetails", "Employees Details", "", FirmAndStatus, &R::EmployeeDetails},
            separator,
            {"mnuContriPerce", "Contributions", "", Nothing, &R::Contribution},
            {"mnuAllowances", "Allowances", "", Nothing, &R::Allowance},
            {"mnuDesignation", "Designation"},
            {"mnuDepartment", "Department"},
            {"mnuProfessionalTax", "Professional Tax"},
            {"mnuSettings_IncomeTax_Slab", "Income Tax Slab"},
            separator,
            {"mnuUserProfile", "User Profile"},
            {.shownWith = ShownWith::FinancialYears},
            {.name = "mnuFinancialYear", .caption = "Financial Year", .shownWith = ShownWith::FinancialYears,
             .entries = {
                {"mnuFinancialYear_View", "View", "", Administrator},
                {"mnuFinancialYear_Entry", "Entry", "", Password},
                separator,
                {"mnuYearEndProcess", "Year End Process", "", Password}}}}},
        {.name = "mnuSettings", .caption = "Settings", .shownWith = ShownWith::Commissions, .entries = {
            {"mnuSettings_Commission", "Commission", "", Firm},
            {"mnuSettings_Agents_BagSale", "Agent v/s Bag Sale", "", Firm},
            {"mnuSettings_TurnOver_Commission", "TurnOver Commission"},
            separator,
            {"mnuSettings_Data_Files", "Data Files", "", Firm}}},
        {.name = "mnuActivityLog", .caption = "Activity &Log", .entries = {
            {"mnuViewLog", "View Activity Log", "", Nothing, &R::ViewLog},
            {"mnuClearLog", "Clear Activity Log", "", Nothing, &R::ClearLog}}},
        {.name = "mnuOptions", .caption = "&Options", .entries = {
            {"mnuGeneralOptions", "General Options"},
            separator,
            {"mnuBackup", "Backup", "", WindowsClosed, &R::Backup},
            {"mnuRestore", "Restore", "", WindowsClosed, &R::Restore}}},
        {"mnuAbout", "About"},
    };
    // clang-format on
    return bar;
}
