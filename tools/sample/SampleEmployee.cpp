/*
 * Derives a person's varying details from the ID through remainders and offsets, with no random
 * source or kept state. Make_Sample_Employee fills in identity, dates and bank details, then
 * passes the record and the chosen job to Set_Pay, which works out the earnings and the deductions
 * that depend on them. Differing divisors mix the cases across neighbouring IDs.
 */
#include "sample/SampleEmployee.h"

#include "platform/values/Rounding.h"
#include "sample/SampleData.h"

namespace {

struct Job {
    const char* designation;
    const char* department;
    int basicPay;
};

constexpr std::array men{"Ramesh", "Abdul Rahim", "Manjunath", "Joseph", "Suresh", "Gurpreet", "Nagaraj"};
constexpr std::array women{"Lakshmi", "Fathima", "Savitha", "Mary", "Bhagyalakshmi"};
constexpr std::array surnames{"Gowda", "Shetty", "Khan",   "D'Souza", "Hegde",       "Naik",
                              "Rao",   "Singh",  "Kamath", "Pai",     "Subrahmanyam"};
constexpr std::array<Job, 7> jobs{{{"Machine Operator", "Production", 9400},
                                   {"Packer", "Packing", 6200},
                                   {"Manager", "Office", 32000},
                                   {"Sales Agent", "Sales", 11500},
                                   {"Helper", "Production", 4300},
                                   {"Accountant", "Office", 18500},
                                   {"Driver", "Sales", 8100}}};

// Reads the ID from the record, so that must be set before the call.
void Set_Pay(Employee& employee, const Job& job)
{
    const int id = employee.ID;
    employee.BasicPay = job.basicPay + 37 * (id % 23);
    employee.DA_Percentage = id % 2 == 0 ? 12.5 : 10;
    employee.HRA_Percentage = id % 5 == 0 ? 0 : 15;
    // Each allowance is rounded before the sum, so the gross is exactly the total of the stored
    // parts.
    employee.DA = Round_Half_Away(employee.BasicPay.To_Double() * employee.DA_Percentage / 100);
    employee.HRA = Round_Half_Away(employee.BasicPay.To_Double() * employee.HRA_Percentage / 100);
    employee.CCA = id % 3 == 0 ? 300 : 0;
    employee.SpecialAllowance = id % 4 == 0 ? 500 : 0;
    employee.GrossSalary =
        employee.BasicPay + employee.DA + employee.HRA + employee.CCA + employee.SpecialAllowance;

    // The two gross limits leave a gap: ID 6, an accountant with basic pay 18500 + 37 * 6 = 18722,
    // grosses about 24,170 and gets neither insurance nor income tax. Every eleventh ID goes
    // without insurance even on low pay.
    employee.InsuranceApplicable = employee.GrossSalary <= 21'000 && id % 11 != 0;
    if (employee.InsuranceApplicable)
        employee.InsuranceNo = QString::number(5'301'440'000LL + id);
    employee.PFApplicable = id % 6 != 5;
    if (employee.PFApplicable)
        employee.PFAccountNo = QString::number(100 + id);
    employee.IncomeTaxApplicable = employee.GrossSalary > 25'000;
    if (employee.IncomeTaxApplicable) {
        // The remainder keeps the number at four digits, 1000 to 9999.
        employee.PAN = QString("ABCPK%1L").arg(1000 + id % 9000);
        employee.IncomeTax = 780;
        employee.EduCess_Percentage = 4;
    }
    if (id % 4 == 1) {
        employee.LIC = 325;
        employee.LIC_AccountNos = QString::number(722'400'000 + id);
    }
}

} // namespace

Employee Make_Sample_Employee(int id, int firmID, int slNo)
{
    const bool isWoman = id % 3 == 2;
    const QString surname = surnames[id % surnames.size()];
    const Job& job = jobs[(id - 1) % jobs.size()];

    Employee employee{.ID = id, .SlNo = slNo, .OrderingNo = slNo};
    employee.FirmID = firmID;
    // Halving the ID keeps men's names from being tied to jobs, as both lists have seven entries.
    // The brackets make a QString first, since two plain C strings cannot be added.
    employee.Name = (isWoman ? women[id % women.size()] : men[id / 2 % men.size()]) + (" " + surname);
    if (id % 50 == 8)
        employee.Name = "ಶಾರದಾ ಹೆಗಡೆ";
    employee.FHName = men[(id + 3) % men.size()] + (" " + surname);
    employee.Sex = isWoman ? "Female" : "Male";
    // Births fall between March 1972 and July 1999; ID 1 gives 613 days, 12 November 1973. The int
    // product limits IDs to about 3.5 million.
    employee.DOB = QDate(1972, 3, 9).addDays(id * 613 % 10'000);
    employee.Age = QString::number(sampleYear - employee.DOB.year());
    employee.MaritalStatus = id % 4 == 0 ? "UnMarried" : "Married";
    employee.PresentAddress = employee.PermanentAddress =
        QString("%1, 2nd Main\nVidyaranyapuram").arg(10 + id % 400);
    employee.PresentPlace = employee.PermanentPlace = "Mysuru";
    employee.Phone = QString::number(9'000'010'000LL + id);
    employee.AadhaarNo = QString::number(100'020'003'000LL + id);

    employee.Designation = employee.NatureofWork = job.designation;
    employee.Department = job.department;
    employee.EmployedType = "Direct";
    employee.Dispensary = "N. R. Mohalla";
    // Apart from the June joiners, everyone starts by the end of September 2023, before the sample
    // year.
    employee.DOJ = id % 10 == 4 ? QDate(sampleYear, 6, 3) : QDate(2021, 1, 4).addDays(id * 97 % 1000);
    if (id % 10 == 7) {
        employee.DOR = QDate(sampleYear, 6, 28);
        employee.Reason_Resignation = "Left for native place";
    }
    employee.LeaveDaysPerYear = 12;
    employee.IsShowinWagesRegister = employee.IsProfessionalTaxApplicable = true;

    // Copied only now, so that it also picks up the Kannada name set above.
    employee.BankAccountHolderName = employee.Name;
    employee.BankAccountNo = "00" + QString::number(412'200'100'000LL + id);
    employee.BankName = "Kaveri Co-operative Bank";
    employee.BankIFSCCode = "KVCB0000412";
    Set_Pay(employee, job);
    return employee;
}
