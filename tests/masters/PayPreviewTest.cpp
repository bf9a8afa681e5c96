/*
 * Checks the pay worked out from an employee's record alone, and the age in whole years.
 * Calculation_GrossSalary takes the employee and the tax slabs and returns amounts that stay empty
 * where nothing applies, which differs from an amount of zero.
 */
#include "masters/PayPreview.h"
#include "masters/EmployeeRecord.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(PayPreviewTest, SharesAreWholeRupeesAndFixedAmountsKeepTheirPaise)
{
    const PayPreview pay = Calculation_GrossSalary({.BasicPay = 999,
                                                    .DA_Percentage = 10.5,
                                                    .CCA = 100.25_rs,
                                                    .SpecialAllowance = 10,
                                                    .Travelling_Allowance = 20,
                                                    .Food_Allowance = 30},
                                                   {});
    // 10.5 % of 999 is 104.895, taken to 105. The gross is then 999 + 105 + 100.25 + 10 + 20 + 30
    // = 1264.25.
    EXPECT_EQ(pay.DA, Currency(105));
    EXPECT_FALSE(pay.HRA);
    EXPECT_EQ(pay.GrossSalary, 1264.25_rs);
    // Half away from zero, where the register takes this HRA to 462.
    EXPECT_EQ(Calculation_GrossSalary({.BasicPay = 9250, .HRA_Percentage = 5}, {}).HRA, Currency(463));
}

TEST(PayPreviewTest, ProposesTheTaxOfTheHighestSlabOfTheGroup)
{
    const IncomeTaxSlab slabs[] = {
        {.GrossSalary = 200'000, .DeductionPercentage = 5, .Is_SeniorCitizen = true},
        {.GrossSalary = 150'000, .DeductionPercentage = 20, .Is_Male = true, .Is_Female = true},
        {.GrossSalary = 100'000, .DeductionPercentage = 10, .Is_Male = true},
    };
    const struct {
        Currency salary;
        const char* sex;
        bool isSenior;
        std::optional<Currency> tax;
    } cases[] = {
        {12'000, "Male", false, 200},      {12'000, "female", false, {}}, {15'000, "Female", false, 0},
        {16'000, "Male", false, 200},      {16'000, "Female", true, {}},  {21'000, "Male", true, 50},
        {10'124.95_rs, "Male", false, 13}, {9'999, "Male", false, {}},
    };
    for (const auto& c : cases) {
        Employee employee{
            .Sex = c.sex, .CCA = c.salary, .IncomeTaxApplicable = true, .IsSeniorCitizen = c.isSenior};
        EXPECT_EQ(Calculation_GrossSalary(employee, slabs).IncomeTax, c.tax) << c.salary.Rupees() << c.sex;
        employee.IncomeTaxApplicable = false;
        EXPECT_FALSE(Calculation_GrossSalary(employee, slabs).IncomeTax);
    }
}

TEST(AgeTest, CountsMonthsAndRoundsHalvesToEven)
{
    // Days do not count: January 1990 to July 2020 is 366 months, or 30.5 years, which goes to the
    // even 30. The next case, 31.5, goes to 32.
    EXPECT_EQ(Get_Age({1990, 1, 15}, {2020, 7, 1}), 30);
    EXPECT_EQ(Get_Age({1991, 1, 1}, {2022, 7, 31}), 32);
    EXPECT_EQ(Get_Age({2000, 1, 31}, {2001, 1, 1}), 1);
    EXPECT_EQ(Get_Age({1990, 6, 15}, {2024, 1, 1}), 34);
}
