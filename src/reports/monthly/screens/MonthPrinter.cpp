/*
 * Carries out the report buttons of the monthly screen. The Print_Or_Export methods offer a sheet
 * to the clients that have one and otherwise go on to the matching Show method. The Show methods
 * refresh a work table where there is one, most check for rows, and all pass a request to the
 * viewer. The choice is fixed at construction, so the check, the work table and the request
 * concern the same firm, month and filter.
 */
#include "reports/monthly/screens/MonthPrinter.h"

#include "core/screens/Export.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Prompts.h"
#include "printing/screens/ShowReport.h"
#include "reports/monthly/A5SalarySlip.h"
#include "reports/monthly/AllowanceDetails.h"
#include "reports/monthly/BankSheets.h"
#include "reports/monthly/FundForms.h"
#include "reports/monthly/MonthRequests.h"
#include "reports/monthly/RecordChecks.h"
#include "reports/monthly/WagesSheet.h"

MonthPrinter::MonthPrinter(Session& session, MonthChoice choice)
    : session(session), client(session.Current_Client()), choice(std::move(choice))
{
}

// Hands back what it was given, so a caller can complain and decide in a single condition.
bool MonthPrinter::Require(bool found, const QString& complaint)
{
    if (!found)
        session.prompts.Error(complaint);
    return found;
}

// The question offers export under No, hence the negation: true means that a sheet is wanted.
bool MonthPrinter::Wants_Bank_Export()
{
    return !session.prompts.Confirm("Yes: Print\nNo: Excel Export");
}

void MonthPrinter::Show(const ReportRequest& request)
{
    // Lives until the end of this method, so the busy pointer covers the whole hand-over.
    const BusyPointer busy;
    Show_Report(session, request);
}

void MonthPrinter::Print_Or_Export_WagesRegister()
{
    // The question comes second, so clients without the wide register are never asked. The export
    // takes the whole month whatever the category, and makes no record check: a month without
    // wages gives a sheet with its header alone.
    if (client.Has_Wide_Wages_Register() &&
        !session.prompts.Ask("Click YES for Print\nClick NO for Excel Export", Prompts::Icon::Information,
                             {}))
        Export_Spread_To_Excel(session, Fill_WagesDetails_To_Spread(Db(), choice), "Wages Register");
    else
        Show_WagesRegister_Report();
}

void MonthPrinter::Show_WagesRegister_Report()
{
    // Has to come before the request, which fetches the allowance details for a formula. It runs
    // even when the check then finds no rows.
    Update_Allowance_Details(Db(), choice);
    if (Require(Is_WagesRegister_Found(Db(), choice, Listed::Shown)))
        Show(Request_WagesRegister(Db(), choice, client));
}

void MonthPrinter::Show_SalaryRegister_Report()
{
    if (Require(Is_WagesRegister_Found(Db(), choice, Listed::All)))
        Show(Request_SalaryRegister(Db(), choice));
}

void MonthPrinter::Show_SalaryDetails_Report()
{
    if (Require(Is_WagesRegister_Found(Db(), choice, Listed::Shown)))
        Show(Request_SalaryDetails(Db(), choice));
}

// Asks before any data is touched, then picks the slip by the client's paper size.
void MonthPrinter::Print_Salary_Slips()
{
    if (!session.prompts.Confirm("Print Salary Slip?"))
        return;
    if (client.Prints_On_A5())
        Show_SalarySlip_ZHQ_Report();
    else
        Show_SalarySlip_Report();
}

void MonthPrinter::Show_SalarySlip_Report()
{
    if (Require(Is_WagesRegister_Found(Db(), choice, Listed::ShownOfEmployee)))
        Show(Request_SalarySlip(Db(), choice));
}

void MonthPrinter::Show_SalarySlip_ZHQ_Report()
{
    // The update also reports whether there was anything to print, so it serves as the record
    // check. Its work is done by the time the request is built.
    if (Require(Update_Salary_Slip_ZHQ(Db(), choice, session.clock.Today()), "Wages Register Not Found."))
        Show(Request_SalarySlip_ZHQ(choice));
}

// No record check is made here, nor for the ESI, LIC and employer's contribution statements, so
// the viewer is called even for a month without rows.
void MonthPrinter::Show_PFRemittance_Report()
{
    Show(Request_PFRemittance(choice));
}

void MonthPrinter::Show_ESIStatement_Report()
{
    Show(Request_ESIStatement(choice, client));
}

void MonthPrinter::Show_LICStatement_Report()
{
    Show(Request_LICStatement(choice));
}

void MonthPrinter::Show_EmployersContribution_Report()
{
    Show(Request_EmployersContribution(choice));
}

void MonthPrinter::Show_Challan_Report()
{
    // Checked first so that the challan details are not updated for a month without matching wage
    // rows. Form 12A keeps the same order of check, update and request.
    if (!Require(Is_WagesRegister_Found(Db(), choice)))
        return;
    Update_Challan_Details(Db(), choice);
    Show(Request_Challan(choice));
}

void MonthPrinter::Show_Form12A_Report()
{
    if (!Require(Is_WagesRegister_Found(Db(), choice)))
        return;
    Update_Form12A_Details(Db(), choice, session.rates.StatutoryRate);
    Show(Request_Form12A(choice));
}

void MonthPrinter::Show_Form5_Report()
{
    if (Require(Is_Joiner_Found(Db(), choice), "No Records"))
        Show(Request_Form5(Db(), choice));
}

void MonthPrinter::Show_Form10_Report()
{
    if (Require(Is_PF_Leaver_Found(Db(), choice), "No Records"))
        Show(Request_Form10(Db(), choice));
}

void MonthPrinter::Show_ESI_ReturnLetter_Report()
{
    Show(Request_ESI_ReturnLetter(choice));
}

void MonthPrinter::Show_ProfTax_Report()
{
    Show(Request_ProfTax(choice));
}

void MonthPrinter::Print_Or_Export_Salary_Statement()
{
    // The question stands after the client test, so only clients with an export see it. Answering
    // Yes makes the condition false and leads on to the printed statement. The second export
    // leaves out the header row.
    if (client.Exports_Bank_Statements() && Wants_Bank_Export()) {
        Export_Spread_To_Excel(session, Fill_BankStatement_Salary_Details_ZHQ(Db(), choice), "Temp");
    } else if (client.Has_Bank_Letter() && Wants_Bank_Export()) {
        Export_Spread_To_Excel(session,
                               Fill_BankStatement_Salary_Details_MDLFAX(Db(), choice, session.clock.Today()),
                               {}, /*omitHeader=*/true);
    } else {
        Show_BankStatement_Salary_Report();
    }
}

void MonthPrinter::Show_BankStatement_Salary_Report()
{
    if (Require(Is_WagesRegister_Found(Db(), choice, Listed::PaidByBank)))
        Show(Request_BankStatement_Salary(Db(), choice, client));
}

void MonthPrinter::Print_Or_Export_Bonus_Statement()
{
    // The export makes no record check; that belongs to the printed statement alone.
    if (client.Exports_Bank_Statements() && Wants_Bank_Export())
        Export_Spread_To_Excel(session, Fill_BankStatement_Bonus_Details(Db(), choice), "Temp");
    else
        Show_BankStatement_Bonus_Report();
}

void MonthPrinter::Show_BankStatement_Bonus_Report()
{
    if (Require(Is_BonusRegister_Found(Db(), choice)))
        Show(Request_BankStatement_Bonus(choice));
}
