#pragma once

#include "platform/sql/Table.h"

/// Shared by the advance ledgers, the allowance texts and the A5 slip; each fills only its own columns.
struct LedgerWorkRow {
    std::optional<int> FirmID;
    std::optional<int> SlNo;
    std::optional<QString> Particulars;
    std::optional<Currency> Payments;
    std::optional<Currency> Receipts;
    std::optional<Currency> Balance;
    std::optional<int> EmployeeID;
    std::optional<QString> Description;
    QDate Salary_Month;
    QDate Salary_Date;
    std::optional<int> Employee_ID;
    std::optional<QString> Name;
    std::optional<float> LeaveDays;
    std::optional<float> LeaveDays_Remaining;
    std::optional<Currency> Net_Payable;
    std::optional<Currency> Allowance_Amount;
    std::optional<Currency> Commission_Amount;
    std::optional<Currency> OT_Amount;
    std::optional<Currency> Advance_AsOn;
    std::optional<Currency> Advance_Deductions;
    std::optional<Currency> Advance_Balance;
    std::optional<Currency> Net_Pay;
    std::optional<double> Qty;
    std::optional<Currency> Rate;
    std::optional<Currency> Amount;
    std::optional<int> EmployeeSlNo;
    std::optional<Currency> TurnOver_Commission;
};
extern const Table<LedgerWorkRow> ledgerWorkTable;

struct ChallanWorkRow {
    int FirmID = 0;
    QDate WageDate;
    int WageM1 = 0;
    int WageM2 = 0;
    int WageY1 = 0;
    int WageY2 = 0;
    int WageY3 = 0;
    int WageY4 = 0;
    QString AmountInWords;
    QString PaidBy;
    QString ChequeNo;
    QString ChequeDate;
    int RemittanceD1 = 0;
    int RemittanceD2 = 0;
    int RemittanceM1 = 0;
    int RemittanceM2 = 0;
    int RemittanceY1 = 0;
    int RemittanceY2 = 0;
    int RemittanceY3 = 0;
    int RemittanceY4 = 0;
};
extern const Table<ChallanWorkRow> challanWorkTable;

struct Form12AWorkRow {
    int FirmID = 0;
    QDate WageDate;
    QString RemittanceDate;
    int WageM1 = 0;
    int WageM2 = 0;
    int WageY1 = 0;
    int WageY2 = 0;
    int WageY3 = 0;
    int WageY4 = 0;
    int PeriodFrom = 0;
    int PeriodTo = 0;
    int NewEmployees = 0;
    int ResignedEmployees = 0;
    int TotalEmployees = 0;
    int Statutory1 = 0;
    int Statutory2 = 0;
};
extern const Table<Form12AWorkRow> form12AWorkTable;

/// Shared by the half-yearly ESI return and the tax statements.
struct HalfYearlyWorkRow {
    int FirmID = 0;
    int EmployeeID = 0;
    QDate WageDate;
    std::optional<double> TotalWorkingDays;
    std::optional<Currency> TotalNetSalary;
    std::optional<Currency> TotalWESI;
    std::optional<Currency> TotalOESI;
    std::optional<Currency> TotalESIWages; ///< What the ESI was charged on, which the return prints as wages.
};
extern const Table<HalfYearlyWorkRow> halfYearlyWorkTable;

/// All empty for a month without wages.
struct Form7Month {
    std::optional<QString> Month;
    std::optional<Currency> DW;
    std::optional<float> WD;
    std::optional<Currency> NS;
    std::optional<Currency> ESI;
    std::optional<Currency> OESI;
    std::optional<Currency> EW; ///< What the ESI was charged on, which the register prints as wages.
};

struct Form7WorkRow {
    int FirmID = 0;
    int EmployeeID = 0;
    std::array<Form7Month, 6> months;
};
extern const Table<Form7WorkRow> form7WorkTable;
