/*
 * Prints the monthly reports of the session's firm and viewed month. The details tables are
 * updated first, then the requests are built and printed, and the reports that reuse a work table
 * or need another month follow at the end.
 */
#include "core/Lookups.h"
#include "devtool/Gallery.h"
#include "reports/monthly/A5SalarySlip.h"
#include "reports/monthly/AllowanceDetails.h"
#include "reports/monthly/FundForms.h"
#include "reports/monthly/MonthRequests.h"

void Print_Monthly_Reports(const Gallery& gallery)
{
    Session& session = gallery.session;
    Database& db = session.Working_Database();
    MonthChoice choice{.firmID = session.glFirmID,
                       .firmName = Get_Firm_Name(db, session.glFirmID),
                       .month = session.Viewed_Month()};

    // These updates have to run before the requests that print their results.
    Update_Allowance_Details(db, choice);
    Update_Challan_Details(db, choice);
    Update_Form12A_Details(db, choice, session.rates.StatutoryRate);
    // The whole list is built before the first report is printed, so a request must not rely on an
    // earlier one having been printed already. Reports whose layout depends on the client are
    // asked for once per layout.
    for (const ReportRequest& request : {
             Request_WagesRegister(db, choice, Client("")),
             Request_WagesRegister(db, choice, Client("Q.T.LARENO")),
             Request_SalaryRegister(db, choice),
             Request_SalaryDetails(db, choice),
             Request_SalarySlip(db, choice),
             Request_PFRemittance(choice),
             Request_ESIStatement(choice, session.Current_Client()),
             Request_LICStatement(choice),
             Request_EmployersContribution(choice),
             Request_Challan(choice),
             Request_Form12A(choice),
             Request_Form5(db, choice),
             Request_Form10(db, choice),
             Request_ESI_ReturnLetter(choice),
             Request_ProfTax(choice),
             Request_BankStatement_Salary(db, choice, Client("")),
             Request_BankStatement_Salary(db, choice, Client("CORVELLAN")),
         })
        gallery.Print(request);

    // The A5 slips take over the work table of the allowance texts, so they come after the registers.
    if (Update_Salary_Slip_ZHQ(db, choice, session.clock.Today()))
        gallery.Print(Request_SalarySlip_ZHQ(choice));

    const auto bonusMonth =
        Get_Name_Or_Value<QDate>(db, "EntryDate", "BonusRegister", "FirmID = ?", {choice.firmID});
    // With no bonus register the date is invalid and the viewed month stays. This changes the
    // shared choice, so reports for the viewed month belong above it.
    if (bonusMonth.isValid())
        choice.month = bonusMonth;
    gallery.Print(Request_BankStatement_Bonus(choice));
}
