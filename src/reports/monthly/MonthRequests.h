/*
 * Declares one builder for each monthly report. A builder neither checks for rows nor shows
 * anything: the caller makes sure there is something to print, fills any work table, builds the
 * request and passes it to the viewer, as MonthPrinter does. A Database parameter marks the
 * reports with formulas that are looked up, and a Client parameter those that vary by client.
 */
#pragma once

#include "core/Client.h"
#include "printing/ReportRequest.h"
#include "reports/monthly/MonthChoice.h"

// What each monthly report hands to the viewer. A report with a work table needs that filled first.

[[nodiscard]] ReportRequest Request_WagesRegister(Database& db, const MonthChoice& choice,
                                                  const Client& client);
[[nodiscard]] ReportRequest Request_SalaryRegister(Database& db, const MonthChoice& choice);
[[nodiscard]] ReportRequest Request_SalaryDetails(Database& db, const MonthChoice& choice);
[[nodiscard]] ReportRequest Request_SalarySlip(Database& db, const MonthChoice& choice);
// Takes only the firm's name from the choice; the rows are whatever the work table holds.
[[nodiscard]] ReportRequest Request_SalarySlip_ZHQ(const MonthChoice& choice);

[[nodiscard]] ReportRequest Request_PFRemittance(const MonthChoice& choice);
/// Prints as wages what each row's ESI was charged on, by the client's rule.
[[nodiscard]] ReportRequest Request_ESIStatement(const MonthChoice& choice, const Client& client);
[[nodiscard]] ReportRequest Request_LICStatement(const MonthChoice& choice);
[[nodiscard]] ReportRequest Request_EmployersContribution(const MonthChoice& choice);

// MonthPrinter brings the challan details up to date for the same choice just before this call.
[[nodiscard]] ReportRequest Request_Challan(const MonthChoice& choice);
[[nodiscard]] ReportRequest Request_Form12A(const MonthChoice& choice);
[[nodiscard]] ReportRequest Request_Form5(Database& db, const MonthChoice& choice);
[[nodiscard]] ReportRequest Request_Form10(Database& db, const MonthChoice& choice);
[[nodiscard]] ReportRequest Request_ESI_ReturnLetter(const MonthChoice& choice);
[[nodiscard]] ReportRequest Request_ProfTax(const MonthChoice& choice);

[[nodiscard]] ReportRequest Request_BankStatement_Salary(Database& db, const MonthChoice& choice,
                                                         const Client& client);
[[nodiscard]] ReportRequest Request_BankStatement_Bonus(const MonthChoice& choice);
