/*
 * Maps the percentages, tax bands, slabs and allowances that wages are computed from to their
 * database columns. Each object pairs a column name with the member that holds it, so a renamed
 * column has to be changed here as well.
 */
#include "database/tables/Rates.h"

const Table<Contributions> contributionTable{
    "Contributions",
    Field{"OwnerESI", &Contributions::OwnerESI},
    Field{"OwnerPF", &Contributions::OwnerPF},
    Field{"AccNo1", &Contributions::AccNo1},
    Field{"AccNo2", &Contributions::AccNo2},
    Field{"AccNo10", &Contributions::AccNo10},
    Field{"AccNo21", &Contributions::AccNo21},
    Field{"AccNo22", &Contributions::AccNo22},
    Field{"StatutoryRate", &Contributions::StatutoryRate},
    Field{"WorkerESI", &Contributions::WorkerESI},
    Field{"WorkerPF", &Contributions::WorkerPF},
};

// The bands are columns, not rows: another band needs a new member and a new Field, while a change
// of amounts needs only a row with a later EntryDate.
const Table<ProfTaxSetting> profTaxTable{
    "ProfTaxSettings",
    Field{"ID", &ProfTaxSetting::ID},
    Field{"EntryDate", &ProfTaxSetting::EntryDate},
    Field{"Salary3000", &ProfTaxSetting::Salary3000},
    Field{"Salary5000", &ProfTaxSetting::Salary5000},
    Field{"Salary8000", &ProfTaxSetting::Salary8000},
    Field{"Salary10000", &ProfTaxSetting::Salary10000},
    Field{"Salary15000", &ProfTaxSetting::Salary15000},
};

const Table<IncomeTaxSlab> slabTable{
    "Settings_IncomeTax_Slab",
    Field{"GrossSalary", &IncomeTaxSlab::GrossSalary},
    Field{"DeductionPercentage", &IncomeTaxSlab::DeductionPercentage},
    Field{"Is_Male", &IncomeTaxSlab::Is_Male},
    Field{"Is_Female", &IncomeTaxSlab::Is_Female},
    Field{"Is_SeniorCitizen", &IncomeTaxSlab::Is_SeniorCitizen},
};

// Value has one column for both kinds, so it means nothing without Type: 10 is ten percent under
// "Percentage" and ten rupees under "Amount".
const Table<Allowance> allowanceTable{
    "Allowances",
    Field{"ID", &Allowance::ID},
    Field{"Name", &Allowance::Name},
    Field{"Type", &Allowance::Type},
    Field{"Value", &Allowance::Value},
    Field{"Remarks", &Allowance::Remarks},
};
