#pragma once

#include "core/Client.h"
#include "core/Session.h"
#include "reports/monthly/MonthChoice.h"

struct ReportRequest;

/// One press of a report button: its question, its record check, its work table and the hand-over.
/// A step that fails throws, so nothing incomplete is printed or exported.
class MonthPrinter {
public:
    MonthPrinter(Session& session, MonthChoice choice);

    void Print_Or_Export_WagesRegister();
    void Show_SalaryRegister_Report();
    void Show_SalaryDetails_Report();
    void Print_Salary_Slips();

    void Show_PFRemittance_Report();
    void Show_ESIStatement_Report();
    void Show_LICStatement_Report();
    void Show_EmployersContribution_Report();

    void Show_Challan_Report();
    void Show_Form12A_Report();
    void Show_Form5_Report();
    void Show_Form10_Report();
    void Show_ESI_ReturnLetter_Report();
    void Show_ProfTax_Report();

    void Print_Or_Export_Salary_Statement();
    void Print_Or_Export_Bonus_Statement();

private:
    void Show_WagesRegister_Report();
    void Show_SalarySlip_Report();
    void Show_SalarySlip_ZHQ_Report();
    void Show_BankStatement_Salary_Report();
    void Show_BankStatement_Bonus_Report();

    /// Tells the user when nothing was found.
    [[nodiscard]] bool Require(bool found, const QString& complaint = "No Records.");
    [[nodiscard]] bool Wants_Bank_Export();
    void Show(const ReportRequest& request);
    [[nodiscard]] Database& Db() { return session.Working_Database(); }

    Session& session;
    const Client client;
    const MonthChoice choice;
};
