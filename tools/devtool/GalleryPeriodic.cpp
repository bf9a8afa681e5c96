/*
 * Prepares and prints the yearly, half-yearly, quarterly and general reports of the session's
 * firm. Each report is printed straight after it is prepared, before the next preparation runs.
 */
#include "devtool/GalleryPeriodic.h"

#include "core/Lookups.h"
#include "devtool/Gallery.h"
#include "reports/periodic/BetweenMonths.h"
#include "reports/periodic/FormU.h"
#include "reports/periodic/GeneralReports.h"
#include "reports/periodic/HalfYearlyReturns.h"
#include "reports/periodic/QuarterlyTDS.h"
#include "reports/periodic/YearlyReturns.h"

void Print_Periodic_Reports(const Gallery& gallery)
{
    Session& session = gallery.session;
    Database& db = session.Working_Database();
    const int firmID = session.glFirmID;
    // Periods start at the opening date of the working year, so 12 covers the year, 6 its first
    // half and 3 its first quarter. The report date is the closing date in each case.
    const auto months = [&](int count) {
        return ReportChoice{.firmID = firmID,
                            .firmName = Get_Firm_Name(db, firmID),
                            .period = Period::Of_Months(session.gsOpeningDate, count),
                            .reportDate = session.gsClosingDate,
                            .refNo = "PAY/17"};
    };

    // A braced list needs a single type, so functions that also take the client have a loop of
    // their own below. Preparation runs even for a report that the prefix leaves out.
    for (const auto prepare : {Prepare_Year_Letter, Prepare_Year_Form12A, Prepare_Form3A_1, Prepare_Form3A_2,
                               Prepare_Form6A_1, Prepare_Form6A_2, Prepare_Form_U})
        gallery.Print(prepare(db, months(12)));
    gallery.Print(Prepare_HalfYear_Letter(db, months(6)));
    for (const auto prepare : {Prepare_Form6_1, Prepare_Form6_2, Prepare_Form7})
        gallery.Print(prepare(db, months(6), session.Current_Client()));
    gallery.Print(Prepare_Quarterly_TDS(db, months(3), session.glOpeningYear));

    // The employee with the lowest ID stands for the firm in the papers made out for one person.
    const int employeeID = Get_Name_Or_Value<int>(db, "MIN(ID)", "Employees", "FirmID = ?", {firmID});
    gallery.Print(Prepare_Period_TDS(db, months(12), employeeID));
    using enum EmployeePaper;
    for (const auto paper : {PFJoin1, PFJoin2, ESIJoin1, ESIJoin2, Pension1, Pension2, Pension3, Pension4})
        gallery.Print(Prepare_Employee_Paper(db, paper, firmID, employeeID));
    gallery.Print(Prepare_Working_Employees(db, firmID));
}
