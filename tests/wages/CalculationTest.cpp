/*
 * Checks the wage calculation for single employees and for a month's totals, with figures small
 * enough to work out by hand. Most tests describe an employee, let the fixture turn it into a
 * calculated register row and compare whole rupees. The month, the dues and the allowances are
 * shared members that a test changes between calls, so a change holds for all later rows of that
 * test. The totals and the tax summary are computed from lists of such rows.
 */
#include "wages/Calculation.h"

#include "database/tables/Employees.h"
#include "support/Printers.h"
#include "wages/MonthTotals.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

class CalculationTest : public testing::Test {
protected:
    // Starts from a full month of working days and takes the absent ones off before calculating,
    // since pay follows from the days left. It uses the month, dues and allowances as they stand
    // at the call.
    [[nodiscard]] RegisterRow Row_Of(const Employee& employee, float absentDays = 0) const
    {
        RegisterRow row = Fill_Employee_Fields(employee, month.Days());
        row.WorkingDays -= absentDays;
        row.allowances = allowances;
        Calculate_Wages(row, month, dues);
        return row;
    }

    WageMonth month{.start = QDate(2024, 6, 1),
                    .rates = {.OwnerESI = 3.25F,
                              .AccNo1 = 3.67F,
                              .AccNo2 = 1.1F,
                              .AccNo10 = 8.33F,
                              .AccNo21 = 0.5F,
                              .AccNo22 = 0.01F,
                              .WorkerESI = 0.75F,
                              .WorkerPF = 12},
                    .profTax = {30, 60, 100, 200, 250}};
    MonthDues dues;
    std::vector<MonthAllowance> allowances;
};

TEST_F(CalculationTest, WorksOutAnOrdinaryMonth)
{
    Employee employee{.BasicPay = 9000, .DA_Percentage = 10, .GrossSalary = 12'000, .HRA_Percentage = 5};
    employee.InsuranceApplicable = employee.PFApplicable = employee.IsProfessionalTaxApplicable = true;
    dues.advance = 499.50_rs;

    // 28 of 30 days at 300 make 8400, to which DA adds 10 % and HRA 5 %. ESI is 0.75 % of the
    // total 9660, 72.45, taken up to 73, while PF is 12 % of 9240, 1108.80, and becomes 1109.
    const RegisterRow r = Row_Of(employee, 2);
    EXPECT_THAT((std::array{r.DailyWages, r.Basic_Rate, r.DA, r.NetSalary, r.HRA}),
                ElementsAre(300, 8400, 840, 9240, 420));
    EXPECT_THAT((std::array{r.ESI, r.OESI, r.PF, r.OAccNo1, r.OAccNo10, r.ProfessionalTax, r.Advance}),
                ElementsAre(73, 314, 1109, 339, 770, 200, 500));
    EXPECT_THAT((std::array{r.Total_Earnings, r.Total_Deductions, r.NetPay}), ElementsAre(9660, 1882, 7778));

    employee.IsDeduct_EmployerPFContribution = true;
    EXPECT_EQ(Row_Of(employee, 2).NetPay, 7778 - 339 - 770);
    // For this client ESI is reckoned on the gross salary: 0.75 % of 12,000 is 90.
    month.client = Client("Quorvane");
    EXPECT_EQ(Row_Of(employee, 2).ESI, 90);
}

TEST_F(CalculationTest, RoundsEachFigureByItsOwnRule)
{
    EXPECT_EQ(Row_Of({.BasicPay = 9387}, 5).Basic_Rate, 7823); // 25 x 312.90
    // 5 % gives 462.50 here and 463.50 in the next line: halves of HRA go to the even rupee,
    // unlike the basic pay above and the DA below.
    EXPECT_EQ(Row_Of({.BasicPay = 9250, .HRA_Percentage = 5}).HRA, 462);
    EXPECT_EQ(Row_Of({.BasicPay = 9270, .HRA_Percentage = 5}).HRA, 464);
    EXPECT_EQ(Row_Of({.BasicPay = 1500, .DA_Percentage = 12.7}).DA, 191);
    // 8.33 % of 5000 would be 416.50, but 8.33 in single precision is slightly less, so the share
    // stays just under the half.
    EXPECT_EQ(Row_Of({.BasicPay = 5000, .PFApplicable = true}).OAccNo10, 416);
    // ESI is rounded up, but an exact 72 stays 72.
    EXPECT_EQ(Row_Of({.BasicPay = 9600, .InsuranceApplicable = true}).ESI, 72);
    EXPECT_EQ(Row_Of({.BasicPay = 9610, .InsuranceApplicable = true}).OESI, 313); // 312.325
    EXPECT_EQ(Row_Of({.BasicPay = 9000, .IncomeTax = 116.60_rs, .EduCess_Percentage = 3}).EduCess,
              4); // 3.498
    // Net pay of 7869.50 and 7870.50 both go up, which tells this rule from rounding to even.
    EXPECT_EQ(Row_Of({.BasicPay = 7860, .CCA = 9.50_rs}).NetPay, 7870);
    EXPECT_EQ(Row_Of({.BasicPay = 7860, .CCA = 10.50_rs}).NetPay, 7871);

    dues = {.bagSaleCommission = 100.40_rs, .billCommission = 200.40_rs};
    // The two commissions come to 300.80, and yet 300 is expected, not the nearest rupee.
    EXPECT_EQ(Row_Of({}).Commission, 300);
    month.start = QDate(2024, 7, 1);
    // July has 31 days, so 29.5 of them are paid: 10,000 / 31 x 29.5 is about 9516.1.
    EXPECT_EQ(Row_Of({.BasicPay = 10'000}, 1.5).Basic_Rate, 9516);
}

TEST_F(CalculationTest, FixedContributionsAreDueEvenWithoutEarnings)
{
    Employee employee{.BasicPay = 9000, .GrossSalary = 1200, .LIC = 100};
    employee.InsuranceApplicable = employee.IsESIFixedDecutionAmount = true;
    employee.PFApplicable = employee.IsPFFixedDecutionAmount = true;
    employee.ESIFixedDecutionAmount = 50;
    employee.PFFixedDecutionAmount = 600;

    // Absent for all 30 days, the employee earns nothing. The employer's shares are derived from
    // the fixed deductions: 50 x 3.25 / 0.75 = 216.67, and 600 stands for 12 % of 5000. LIC is not
    // taken, but the fixed 50 and 600 are, which leaves -650.
    const RegisterRow r = Row_Of(employee, 30);
    EXPECT_THAT((std::array{r.OESI, r.OAccNo1, r.OAccNo10, r.LIC, r.NetPay}),
                ElementsAre(217, 184, 416, 0, -650));
    employee.ESIFixedDecutionAmount = 40;
    EXPECT_EQ(Row_Of(employee).OESI, 174); // 173.33

    // A gross salary one rupee below the 1200 used above ends the PF shares. With an ESI rate of 0
    // there is nothing to divide the fixed deduction by, and the employer's share is expected to
    // be 0.
    employee.GrossSalary = 1199;
    month.rates.WorkerESI = 0;
    const RegisterRow poor = Row_Of(employee);
    EXPECT_THAT((std::array{poor.PF, poor.OAccNo1, poor.OAccNo10, poor.OESI}), ElementsAre(0, 0, 0, 0));
}

// Rates that single precision holds exactly let a share fall on an exact half rupee, where the rules part.
TEST_F(CalculationTest, ContributionsOnAnExactHalfRoundByTheirOwnRule)
{
    month.rates.WorkerPF = 10;
    month.rates.AccNo1 = 3.5F;
    month.rates.AccNo10 = 1.5F;
    Employee employee{.BasicPay = 300, .GrossSalary = 10'000, .PFApplicable = true};
    const RegisterRow r = Row_Of(employee);
    EXPECT_THAT((std::array{r.PF, r.OAccNo1, r.OAccNo10}), ElementsAre(30, 11, 5)); // 10.5, 4.5
    employee.BasicPay = 1005;
    // The employee's PF of 100.50 goes to 100, whereas the employer's halves above go up.
    EXPECT_EQ(Row_Of(employee).PF, 100); // 100.5

    // A fixed PF stands for 12 % of the wage whatever the employees' rate is: 3.5 x 600 / 12.
    employee.IsPFFixedDecutionAmount = true;
    employee.PFFixedDecutionAmount = 600;
    EXPECT_EQ(Row_Of(employee).OAccNo1, 175);

    MonthlyRecord m;
    Calculate_Month_Totals(m, std::vector<RegisterRow>{{{.NetSalary = 500, .PFApplicable = true}}}, month);
    EXPECT_EQ(m.TotalAccNo21, 3); // 2.5
}

TEST_F(CalculationTest, TakesEachDeductionWholeOrNotAtAll)
{
    const Employee employee{
        .BasicPay = 3000, .IncomeTax = 1000, .EduCess_Percentage = 4, .LIC = 300, .Insurance_Amount = 200};
    // Each case gives the advance and then what is taken as advance, income tax, cess, LIC and
    // insurance out of 3000. An advance of 2000 leaves just enough for the tax of 1000; one rupee
    // more and the tax goes, its cess with it, but LIC and insurance fit. An advance of 3001
    // exceeds the pay and is not taken at all.
    const std::vector<std::pair<int, std::array<Currency, 5>>> cases{
        {1500, {1500, 1000, 40, 300, 200}}, {1750, {1750, 1000, 40, 0, 200}}, {2000, {2000, 1000, 0, 0, 0}},
        {2001, {2001, 0, 0, 300, 200}},     {3001, {0, 1000, 40, 300, 200}},
    };
    for (const auto& [advance, taken] : cases) {
        dues.advance = advance;
        const RegisterRow r = Row_Of(employee);
        EXPECT_EQ((std::array{r.Advance, r.IncomeTax, r.EduCess, r.LIC, r.Insurance_Amount}), taken)
            << advance;
    }
}

TEST_F(CalculationTest, AllowancesCountInWholeRupeesAndTowardsTheTaxBand)
{
    // 1061.50 counts as 1062 and 10 % of 8125, 812.50, as 813. Their sum of 1875 lifts the gross
    // salary to exactly 10,000, where the tax is 200.
    allowances = {{{.Type = "Amount", .Valued = 1061.50_rs}}, {{.Type = "Percentage", .Valued = 10}}};
    const Employee employee{.BasicPay = 8125, .GrossSalary = 8125, .IsProfessionalTaxApplicable = true};

    const RegisterRow row = Row_Of(employee);
    EXPECT_EQ(row.allowances[1].Amount, 813);
    EXPECT_EQ(row.TotalAllowances, 1875);
    EXPECT_EQ(row.ProfessionalTax, 200);
    EXPECT_EQ(Row_Of({.BasicPay = 8125, .GrossSalary = 8125}).ProfessionalTax, 0);
    EXPECT_EQ(month.Get_ProfTax(2999.99_rs), 0);

    month.client = Client("Q.T.LARENO");
    EXPECT_EQ(Row_Of(employee).TotalAllowances, 0);
}

TEST_F(CalculationTest, TotalsFollowTheMemberships)
{
    const std::vector<RegisterRow> rows{
        {{.NetSalary = 100'000,
          .ProfessionalTax = 250,
          .PF = 600.50_rs,
          .OESI = 10.4_rs,
          .OAccNo1 = 184,
          .OAccNo10 = 416,
          .PFApplicable = true,
          .IsProfessionalTaxApplied = true}},
        {{.NetSalary = 5000,
          .ProfessionalTax = 100,
          .PF = 7,
          .OESI = 20.4_rs,
          .InsuranceApplicable = true,
          .IsProfessionalTaxApplied = true}},
        {{.NetSalary = 2999, .ProfessionalTax = 30, .PFApplicable = true, .IsProfessionalTaxApplied = true}},
        {{.NetSalary = 5000}},
    };
    MonthlyRecord m;
    Calculate_Month_Totals(m, rows, month);
    EXPECT_THAT((std::array{m.TotalWorkers, m.TotalPFWorkers, m.TotalESIWorkers}), ElementsAre(4, 2, 1));
    // The total OESI is 32 because 10.40 and 20.40 are each taken up to a whole rupee first; their
    // plain sum is 30.80. The first row counts towards it although it is not marked for ESI.
    EXPECT_THAT((std::array{m.TotalNetSalary, m.TotalNetSalaryPF, m.TotalNetSalaryESI, m.TotalOESI}),
                ElementsAre(112'999, 102'999, 5000, 32));
    // The PF of 7 in the second row is left out, as that row is not marked for PF: 600.50 + 184
    // gives 785. The next three are 1.1 %, 0.5 % and 0.01 % of 102,999, and the last figure is 785
    // + 416 + 1133 + 515 + 10.
    EXPECT_THAT(
        (std::array{m.TotalAccNo1Total, m.TotalAccNo2, m.TotalAccNo21, m.TotalAccNo22, m.TotalAccNos}),
        ElementsAre(785, 1133, 515, 10, 2859));
}

TEST_F(CalculationTest, TheTaxSummaryCountsInABandOnlyWhoPaidItsTax)
{
    const auto liable = [](int basicPay, int grossSalary) {
        return Employee{.BasicPay = basicPay,
                        .GrossSalary = grossSalary,
                        .HRA_Percentage = 10,
                        .IsProfessionalTaxApplicable = true};
    };
    month.profTax[2] = 0; // The band from 8000 takes nothing, and still counts those who are in it.
    // In the last band: one present, one absent for 10 days, one for all 30 and one whose 0.2 days of
    // pay do not cover the tax.
    std::vector<RegisterRow> rows{Row_Of(liable(12'320, 15'000)),     Row_Of(liable(12'320, 15'000), 10),
                                  Row_Of(liable(12'000, 15'000), 30), Row_Of(liable(12'000, 15'000), 29.8F),
                                  Row_Of(liable(9000, 12'000)),       Row_Of(liable(6000, 9000), 30),
                                  Row_Of(liable(2500, 3200))};
    dues.billCommission = 600; // Lifts a gross salary of 4500 into the band from 5000.
    rows.push_back(Row_Of(liable(4000, 4500)));
    // Those not liable are in no band, not even in one that takes nothing.
    rows.push_back(Row_Of({.BasicPay = 12'000, .GrossSalary = 15'000}));
    // The commission of 600 set above still applies to these two rows, but without liability it
    // puts them in no band.
    rows.push_back(Row_Of({.BasicPay = 6000, .GrossSalary = 9000}));

    const MonthlyProfTax tax = Calculate_ProfTax_Summary(rows, month);
    std::array<int, profTaxFloors.size()> counts{};
    std::array<Currency, profTaxFloors.size()> amounts, rates;
    for (std::size_t band = 0; band < profTaxFloors.size(); ++band) {
        counts[band] = tax.bands[band].ProfTax_No;
        amounts[band] = tax.bands[band].ProfTax_Amount;
        rates[band] = tax.bands[band].ProfTax_Rate;
        EXPECT_EQ(amounts[band], rates[band] * counts[band]) << "band " << band;
    }
    EXPECT_THAT(rates, ElementsAre(30, 60, 0, 200, 250));
    // Ten rows give six counted. In the last band the absence of 10 days still leaves enough pay
    // for the tax, while the other two absentees drop out; in the band that takes nothing, an
    // employee absent all month counts.
    EXPECT_THAT(counts, ElementsAre(1, 1, 1, 1, 2));
    EXPECT_THAT(amounts, ElementsAre(30, 60, 0, 200, 500));
    EXPECT_EQ(tax.ProfTax_No_Total, 6);
    EXPECT_EQ(tax.ProfTax_Amount_Total, 790);
}
