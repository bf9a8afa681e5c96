#pragma once

#include "core/ContributionRates.h"
#include "platform/sql/Table.h"

/// One employee's wages of one month. Total earnings and deductions are not stored.
struct WageRow {
    QDate WageDate; ///< The first day of the month.
    float WorkingDays_Actual = 0;
    float WorkingHoursPerDay_Men = 0;
    float WorkingHoursPerDay_Women = 0;
    int FirmID = 0;
    int EmployeeID = 0;
    Currency Basic_Pay;  ///< For a full month.
    Currency Basic_Rate; ///< Earned for the days paid.
    Currency DA;
    float DA_Percentage = 0;
    Currency DailyWages;
    float TotalDays = 0;
    float WorkingDays = 0; ///< The days paid, weekly offs included.
    float WeeklyOff = 0;
    QString WDaysFormat;  ///< "26+4"
    Currency NetSalary;   ///< Basic_Rate + DA.
    Currency GrossSalary; ///< The master's figure, not what the month earned.
    Currency OtherDeduction;
    Currency NetPay;
    Currency Advance;
    Currency ProfessionalTax;
    Currency ESI;
    Currency PF;
    Currency OESI; ///< O: the employer's shares.
    Currency OAccNo1;
    Currency OAccNo10;
    Currency TotalAllowances;
    Currency Commission;
    Currency TurnOver_Commission;
    Currency Incentive;
    Currency OverTime;
    float HRA_Percentage = 0;
    Currency HRA;
    Currency CCA;
    Currency SpecialAllowance;
    Currency Travelling_Allowance;
    Currency Food_Allowance;
    Currency IncomeTax;
    float EduCess_Percentage = 0;
    Currency EduCess;
    Currency LIC;
    Currency Insurance_Amount;
    float LeaveDaysPerYear = 0;
    float LeaveDaysCurrent = 0;
    bool InsuranceApplicable = false;
    bool PFApplicable = false;
    bool IsShowinWagesRegister = false;
    bool IsProfessionalTaxApplied = false;
    bool IsDeduct_EmployerPFContribution = false;
    bool IsPFFixedDecutionAmount = false;
    Currency PFFixedDecutionAmount;
    bool IsESIFixedDecutionAmount = false;
    Currency ESIFixedDecutionAmount;
};
extern const Table<WageRow> wagesRegisterTable;
extern const Table<WageRow> wagesAllDaysTable;

/// One allowance of one employee in one month.
struct WageAllowance {
    QDate WageDate;
    int EmployeeID = 0;
    int AllowanceID = 0;
    QString Type;
    Currency Value_Actual; ///< As assigned in the master: rupees or a percentage.
    Currency Valued;       ///< As applied this month, of the same kind.
    Currency Amount;       ///< In rupees.
    int FirmID = 0;
};
extern const Table<WageAllowance> wageAllowanceTable;

/// A firm's totals of one month, and the details typed for its returns.
struct MonthlyRecord {
    QDate WageDate;
    int FirmID = 0;
    float WorkingDays_Actual = 0;
    float WorkingHoursPerDay_Men = 0;
    float WorkingHoursPerDay_Women = 0;
    int TotalWorkers = 0;
    Currency TotalNetSalary;
    Currency TotalNetSalaryESI;
    Currency TotalNetSalaryPF;
    int TotalESIWorkers = 0;
    int TotalPFWorkers = 0;
    Currency TotalNetPay;
    Currency TotalWESI;
    Currency TotalOESI;
    Currency TotalAccNo1O;
    Currency TotalAccNo1W;
    Currency TotalAccNo1Total;
    Currency TotalAccNo2;
    Currency TotalAccNo10;
    Currency TotalAccNo21;
    Currency TotalAccNo22;
    Currency TotalAccNos;
    QDate RemittanceDate;
    ContributionRates rates; ///< Frozen when the month is first saved.
    QString Challan_PayMode;
    QDate Challan_PaymentDate;
    QString Challan_BankName;
    QString Challan_ChequeNo;
    QDate Challan_ChequeDate;
    QString Form12A_Bank_Address;
    QString ProfTax_ChallanNo;
    QDate ProfTax_ChallanDate;
    QString ProfTax_Place;
    QDate ProfTax_Report_Date;
    QDate CoveringLetter_Date;
    QString CoveringLetter_RefNo;
    QDate Form5_Date;
    QDate Form10_Date;
    QString BankStatement_ChequeNo;
    QDate BankStatement_ChequeDate;
    std::optional<Currency> Total_CCA; ///< These three are never written.
    std::optional<Currency> Total_SpecialAllowance;
    std::optional<Currency> Total_OverTime;
};
extern const Table<MonthlyRecord> monthlyRecordTable;

struct ProfTaxBand {
    int ProfTax_No = 0;
    Currency ProfTax_Rate;
    Currency ProfTax_Amount; ///< What was deducted: the count times the rate.
};

struct MonthlyProfTax {
    QDate WageDate;
    int FirmID = 0;
    std::array<ProfTaxBand, 5> bands; ///< From 3,000, 5,000, 8,000, 10,000 and 15,000 rupees.
    int ProfTax_No_Total = 0;
    Currency ProfTax_Amount_Total;
};
extern const Table<MonthlyProfTax> monthlyProfTaxTable;
