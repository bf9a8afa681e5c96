#include "masters/PayPreview.h"

#include "platform/values/Rounding.h"
#include "platform/values/Text.h"

#include <algorithm>

namespace {

/// The tax is reckoned on ten months' salary, not twelve, and a tenth of it is proposed.
constexpr int taxedMonths = 10;

// Every amount of the employee screen goes half away from zero, the HRA too: the register alone takes an
// HRA of exactly half a rupee to the even rupee, so the two can differ by a rupee there.
std::optional<Currency> Share_Of(Currency basicPay, double percentage)
{
    if (basicPay <= 0 || percentage <= 0)
        return std::nullopt;
    return Percent_Of(basicPay, percentage, Rounding::HalfAway);
}

bool Is_In_Group(const Employee& employee, const IncomeTaxSlab& slab)
{
    if (employee.IsSeniorCitizen)
        return slab.Is_SeniorCitizen;
    return Is_Same_Text(employee.Sex, "Female") ? slab.Is_Female : slab.Is_Male;
}

std::optional<Currency> Propose_Tax(const Employee& employee, Currency grossSalary,
                                    std::span<const IncomeTaxSlab> slabs)
{
    const Currency annual = grossSalary * taxedMonths;
    const auto slab = std::ranges::find_if(slabs, [&](const IncomeTaxSlab& candidate) {
        return candidate.GrossSalary <= annual && Is_In_Group(employee, candidate);
    });
    if (slab == slabs.end())
        return std::nullopt;
    const Currency taxable = Round_Half_Away(annual - slab->GrossSalary, 2);
    // To the paisa first and then to the rupee: 12.495 becomes 13.
    return Round_Half_Away(
        Percent_Of(taxable, slab->DeductionPercentage / double{taxedMonths}, Rounding::HalfAway, 2));
}

} // namespace

PayPreview Calculation_GrossSalary(const Employee& employee, std::span<const IncomeTaxSlab> slabs)
{
    PayPreview pay;
    pay.DA = Share_Of(employee.BasicPay, employee.DA_Percentage);
    pay.HRA = Share_Of(employee.BasicPay, employee.HRA_Percentage);
    pay.GrossSalary = employee.BasicPay + pay.DA.value_or(0) + pay.HRA.value_or(0) + employee.CCA +
                      employee.SpecialAllowance + employee.Travelling_Allowance + employee.Food_Allowance;
    if (employee.IncomeTaxApplicable && pay.GrossSalary > 0)
        pay.IncomeTax = Propose_Tax(employee, pay.GrossSalary, slabs);
    return pay;
}
