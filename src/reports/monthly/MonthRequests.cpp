/*
 * Describes each monthly report for the viewer: template file, table, title, formulas and a
 * selection of rows. The helpers build on one another: Request_Month selects a table's rows of the
 * firm and month, Request_Statement adds a condition of its own, and Request_Register adds the
 * wage period, the report date and the category and department filter. The public functions go
 * through one of these helpers or fill the request directly. Those that take a database use it for
 * the values of formulas.
 */
#include "reports/monthly/MonthRequests.h"

#include "core/Dates.h"
#include "core/Lookups.h"
#include "platform/values/DateText.h"
#include "reports/monthly/AllowanceDetails.h"
#include "wages/WageFunctions.h"

namespace {

// These conditions are in the report's own syntax, with fields as {Table.Field} and the values
// TRUE and FALSE. The SQL conditions of RecordChecks.cpp use aliases and 1 instead, so the two
// kinds can't be exchanged.
const QString shownOnly = "{WagesRegister.IsShowinWagesRegister} = TRUE";
const QString paidByBank = "{Employees.IsDontShowInBankStatement} = FALSE";
const QString esiMember = "{Employees.InsuranceApplicable} = TRUE";
const QString pfMember = "{Employees.PFApplicable} = TRUE";

// For "WagesRegister" the text becomes {WagesRegister.FirmID} = ? AND {WagesRegister.WageDate} =
// ?. The values must stand in the order of the question marks, firm before month. The date is
// compared for equality, so the choice has to hold the same day of the month as the stored rows.
Selection Select_Month(const QString& table, const MonthChoice& choice,
                       const QString& dateColumn = "WageDate")
{
    return {QString("{%1.FirmID} = ? AND {%1.%2} = ?").arg(table, dateColumn), {choice.firmID, choice.month}};
}

// Employees are selected by firm alone; a caller that wants a period adds the date range itself.
Selection Select_Employees(const MonthChoice& choice)
{
    return {"{Employees.FirmID} = ?", {choice.firmID}};
}

/// Narrows a selection to the category and the department. "ESI" and "PF" include the members of both.
Selection Filtered(Selection selection, const MonthChoice& choice)
{
    // ESIAndPF passes this test and the next, so both conditions are added and an employee must
    // meet both. ESI adds the first alone, which is why members of both funds stay in. The
    // category All meets none of the three tests and leaves the selection as it was.
    if (choice.category == Category::ESI || choice.category == Category::ESIAndPF)
        selection.And(esiMember);
    if (choice.category == Category::PF || choice.category == Category::ESIAndPF)
        selection.And(pfMember);
    if (choice.category == Category::NoESIOrPF)
        selection.And("{Employees.InsuranceApplicable} = FALSE AND {Employees.PFApplicable} = FALSE");
    // Only the stored department is put in capitals; the chosen one goes in as it stands, so it is
    // expected in capitals. Without a department no condition is added.
    if (choice.department)
        selection.And("UCASE({Employees.Department}) = ?", {*choice.department});
    return selection;
}

/// The date of the month's covering letter; empty when there is none.
QString Get_Report_Date(Database& db, const MonthChoice& choice)
{
    return Format_Date(Get_Name_Or_Value<QDate>(db, "CoveringLetter_Date", "MonthlyRecord",
                                                "FirmID = ? AND WageDate = ?",
                                                {choice.firmID, choice.month}));
}

/// A report of a table's rows of the month, which is told no more than the firm's name.
ReportRequest Request_Month(const QString& templateName, const QString& table, const QString& title,
                            const MonthChoice& choice)
{
    return {templateName, table, title, {{"FirmName", choice.firmName}}, Select_Month(table, choice)};
}

// Applies neither category nor department, so the PF, ESI and LIC statements cover the whole firm.
// A report that should follow those choices has to pass its selection through Filtered.
ReportRequest Request_Statement(const QString& templateName, const QString& title, const MonthChoice& choice,
                                const QString& members)
{
    ReportRequest request = Request_Month(templateName, "WagesRegister", title, choice);
    request.selection.And(members);
    return request;
}

ReportRequest Request_Register(Database& db, const QString& templateName, const QString& title,
                               const MonthChoice& choice, const QString& members = {})
{
    ReportRequest request = Request_Statement(templateName, title, choice, members);
    request.formulas.emplace_back("WagePeriod", choice.Period(" - "));
    request.formulas.emplace_back("ReportDate", Get_Report_Date(db, choice));
    // Filtered works on its own copy, so the narrowed selection has to be assigned back.
    request.selection = Filtered(request.selection, choice);
    return request;
}

/// The members of the provident fund whose `dateColumn` lies in the month.
ReportRequest Request_Movements(Database& db, const QString& templateName, const QString& dateColumn,
                                const MonthChoice& choice)
{
    // The range runs from the first to the last day of the month, both included: 1 to 30 April for
    // an April choice. The column name is joined into the text because a question mark can stand
    // only for a value. Category and department are not applied.
    return {templateName,
            "Employees",
            "Form5",
            {{"ReportDate", Get_Report_Date(db, choice)},
             {"DuringMonthYear", choice.Period(" - ")},
             {"FirmName", choice.firmName}},
            Select_Employees(choice)
                .And("{Employees." + dateColumn + "} IN ? To ?", {choice.month, Get_Last_Date(choice.month)})
                .And(pfMember)};
}

} // namespace

// MonthPrinter runs Update_Allowance_Details for the same choice before it calls this, because the
// allowance formula is fetched here. The client decides only which template is used.
ReportRequest Request_WagesRegister(Database& db, const MonthChoice& choice, const Client& client)
{
    const char* file =
        client.Has_Wide_Wages_Register() ? "MonthWagesRegister_QTLareno.Rpt" : "MonthWagesRegister.Rpt";
    ReportRequest request = Request_Register(db, file, "REGISTER OF WAGES", choice, shownOnly);
    request.formulas.emplace_back("AllowanceDetails", Get_AllowanceDetails(db, choice));
    return request;
}

// Passes no condition on the rows, so those not marked for the wages register are listed too. The
// record check for this report uses Listed::All to match.
ReportRequest Request_SalaryRegister(Database& db, const MonthChoice& choice)
{
    return Request_Register(db, "SalaryRegister.rpt", "Wages Register", choice);
}

ReportRequest Request_SalaryDetails(Database& db, const MonthChoice& choice)
{
    return Request_Register(db, "SalaryDetails.Rpt", "SALARY DETAILS", choice, shownOnly);
}

ReportRequest Request_SalarySlip(Database& db, const MonthChoice& choice)
{
    ReportRequest request = Request_Register(db, "SalarySlip.Rpt", "SALARY SLIP", choice, shownOnly);
    // An ID of 0 means that no single employee was chosen, and the slips of the whole selection
    // are printed.
    if (choice.employeeID != 0)
        request.selection.And("{Employees.ID} = ?", {choice.employeeID});
    return request;
}

// The selection is empty, so the report goes by what its table holds. Month, category and employee
// must therefore be settled when the table is filled, before the report is shown.
ReportRequest Request_SalarySlip_ZHQ(const MonthChoice& choice)
{
    return {"SalarySlip_ZHQ_A5.Rpt",
            "Report_AdvanceLedger",
            "SALARY SLIP",
            {{"FirmName", choice.firmName.toUpper()}},
            {}};
}

ReportRequest Request_PFRemittance(const MonthChoice& choice)
{
    return Request_Statement("PFRemittance.rpt", "PF REMITTANCE", choice, pfMember);
}

ReportRequest Request_ESIStatement(const MonthChoice& choice, const Client& client)
{
    ReportRequest request = Request_Statement("ESIStatement.rpt", "ESI Statement", choice, esiMember);
    request.functions.push_back(ESI_Wages_Function(client));
    return request;
}

ReportRequest Request_LICStatement(const MonthChoice& choice)
{
    // Goes by the amount deducted, not by a membership flag: a row with 0 is left out.
    return Request_Statement("LICStatement.rpt", "LIC Statement", choice, "{WagesRegister.LIC} > 0");
}

ReportRequest Request_EmployersContribution(const MonthChoice& choice)
{
    // One amount above zero is enough: 0, 120 and 0 is listed, three zeros are not. AND binds
    // tighter than OR, so the three alternatives must stay together as one term when joined to the
    // firm and month; otherwise rows of other months would come in.
    ReportRequest request = Request_Statement(
        "EmployersContribution.rpt", "Employers' Contributions", choice,
        "{WagesRegister.OESI} > 0 OR {WagesRegister.OAccNo1} > 0 OR {WagesRegister.OAccNo10} > 0");
    request.formulas.emplace_back("SubTitle",
                                  QString("EMPLOYER'S CONTRIBUTION for the Month of " + choice.Period("-")));
    // Ties each wage row to its own employee, because the category and department conditions that
    // follow test fields of Employees.
    request.selection =
        Filtered(request.selection.And("{WagesRegister.EmployeeID} = {Employees.ID}"), choice);
    return request;
}

ReportRequest Request_Challan(const MonthChoice& choice)
{
    return {"MonthChallanNos.rpt",
            "MonthlyRecord",
            "COMBINED CHALLAN NO 1, 2, 10, 21, 22",
            {},
            Select_Month("MonthlyRecord", choice)};
}

// The rows are chosen by the firm and month of MonthlyRecord, not by columns of Report_Form12A.
ReportRequest Request_Form12A(const MonthChoice& choice)
{
    return {"MonthForm12A.rpt",
            "Report_Form12A",
            "FORM-12A",
            {{"FirmName", choice.firmName}},
            Select_Month("MonthlyRecord", choice)};
}

ReportRequest Request_Form5(Database& db, const MonthChoice& choice)
{
    return Request_Movements(db, "MonthForm5.Rpt", "DOJ", choice);
}

// Differs from Form 5 in its template and in going by DOR instead of DOJ. Is_PF_Leaver_Found tests
// the same column, so change both together.
ReportRequest Request_Form10(Database& db, const MonthChoice& choice)
{
    return Request_Movements(db, "MonthForm10.Rpt", "DOR", choice);
}

// The month plays no part in the selection: employees of the firm are listed by category and
// department only.
ReportRequest Request_ESI_ReturnLetter(const MonthChoice& choice)
{
    return {"ESI Return Letter.rpt",
            "Employees",
            "ESI Return Letter",
            {{"FirmName", choice.firmName}},
            Filtered(Select_Employees(choice), choice)};
}

ReportRequest Request_ProfTax(const MonthChoice& choice)
{
    return Request_Month("Form5A.rpt", "MonthlyProfTax", "PROFESSIONAL TAX", choice);
}

// Selects by the bank flag instead of shownOnly, so a wage row hidden from the wages register can
// still appear here.
ReportRequest Request_BankStatement_Salary(Database& db, const MonthChoice& choice, const Client& client)
{
    const char* file = client.Has_Bank_Letter() ? "BankStatement_MDLAX.Rpt" : "BankStatement.Rpt";
    return Request_Register(db, file, "BANK STATEMENT-SALARY", choice, paidByBank);
}

// Bonus rows carry their month in EntryDate, not in WageDate. The period is printed as the bare
// year, so a choice of March 2024 gives "2024".
ReportRequest Request_BankStatement_Bonus(const MonthChoice& choice)
{
    return {"BankStatement_Bonus.Rpt",
            "BonusRegister_Details",
            "BANK STATEMENT-BONUS",
            {{"BonusPeriod", QString::number(choice.month.year())}, {"FirmName", choice.firmName}},
            Filtered(Select_Month("BonusRegister_Details", choice, "EntryDate").And(paidByBank), choice)};
}
