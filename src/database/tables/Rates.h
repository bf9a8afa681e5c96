#pragma once

#include "platform/sql/Table.h"

/// The one row of PF and ESI percentages, as typed. Wages are computed with their single-precision
/// form, ContributionRates.
struct Contributions {
    double OwnerESI = 0;
    double OwnerPF = 0;
    double AccNo1 = 0;
    double AccNo2 = 0;
    double AccNo10 = 0;
    double AccNo21 = 0;
    double AccNo22 = 0;
    double StatutoryRate = 0;
    double WorkerESI = 0;
    double WorkerPF = 0;
};
extern const Table<Contributions> contributionTable;

/// The monthly professional tax of each salary band, from EntryDate on.
struct ProfTaxSetting {
    int ID = 0;
    QDate EntryDate;
    Currency Salary3000;
    Currency Salary5000;
    Currency Salary8000;
    Currency Salary10000;
    Currency Salary15000;
};
extern const Table<ProfTaxSetting> profTaxTable;

struct IncomeTaxSlab {
    Currency GrossSalary; ///< The yearly salary from which the slab applies.
    int DeductionPercentage = 0;
    bool Is_Male = false;
    bool Is_Female = false;
    bool Is_SeniorCitizen = false;
};
extern const Table<IncomeTaxSlab> slabTable;

struct Allowance {
    int ID = 0;
    QString Name;
    QString Type; ///< "Percentage" or "Amount".
    Currency Value;
    QString Remarks;
};
extern const Table<Allowance> allowanceTable;
