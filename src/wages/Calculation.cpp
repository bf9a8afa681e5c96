#include "wages/Calculation.h"

#include "platform/values/Rounding.h"
#include "platform/values/Text.h"

namespace {

/// A fixed PF amount counts as this percentage of the wage, whatever the employees' rate is.
constexpr int fixedPFPercentage = 12;

/// What is left of the earnings for further deductions.
class Available {
public:
    explicit Available(Currency earnings) : left(earnings) {}

    [[nodiscard]] bool Has_Rest() const { return left > 0; }

    /// A deduction is taken whole or not at all.
    [[nodiscard]] Currency Take(Currency amount)
    {
        if (!Has_Rest() || left < amount)
            return 0;
        left -= amount;
        return amount;
    }

    [[nodiscard]] Currency Take_If_Positive(Currency amount) { return amount > 0 ? Take(amount) : 0; }

private:
    Currency left;
};

// Only the basic pay is prorated; DA and HRA follow from what it comes to. The register has always
// taken an HRA of exactly half a rupee to the even rupee, where the DA goes half away from zero.
void Calculate_Salary(WageRow& row, int days)
{
    row.DailyWages = Round_Half_Away(row.Basic_Pay.To_Double() / days, 2);
    row.Basic_Rate = Round_Half_Away(row.WorkingDays * row.DailyWages.To_Double());
    const auto share = [&](float percentage, Rounding rounding) {
        return percentage > 0 && row.Basic_Rate > 0
                   ? Percent_Of(row.Basic_Rate, As_Decimal(percentage), rounding)
                   : Currency();
    };
    row.DA = share(row.DA_Percentage, Rounding::HalfAway);
    row.NetSalary = row.Basic_Rate + row.DA;
    row.HRA = share(row.HRA_Percentage, Rounding::HalfEven);
}

void Calculate_ESI(WageRow& row, const WageMonth& month)
{
    const ContributionRates& rates = month.rates;
    row.ESI = row.OESI = 0;
    if (!row.InsuranceApplicable)
        return;
    if (row.IsESIFixedDecutionAmount) {
        row.ESI = row.ESIFixedDecutionAmount;
        if (rates.WorkerESI != 0)
            row.OESI = Round_Up_Rupee(rates.OwnerESI * row.ESI.To_Double() / rates.WorkerESI);
        return;
    }
    const Currency wage = Get_ESI_Wages(row, month.client);
    row.ESI = Percent_Of(wage, rates.WorkerESI, Rounding::Up);
    row.OESI = Percent_Of(wage, rates.OwnerESI, Rounding::Up);
}

void Calculate_PF(WageRow& row, const ContributionRates& rates)
{
    row.PF = row.OAccNo1 = row.OAccNo10 = 0;
    if (!row.PFApplicable)
        return;
    if (row.IsPFFixedDecutionAmount) {
        row.PF = row.PFFixedDecutionAmount;
        row.OAccNo1 = Round_Half_Away(rates.AccNo1 * row.PF.To_Double() / fixedPFPercentage);
        row.OAccNo10 = Round_Half_Away(rates.AccNo10 * row.PF.To_Double() / fixedPFPercentage);
        if (row.PF + row.OAccNo1 + row.OAccNo10 > row.GrossSalary)
            row.PF = row.OAccNo1 = row.OAccNo10 = 0;
        return;
    }
    // The employee's PF goes to the even rupee at an exact half, the employer's shares away from zero.
    row.PF = Percent_Of(row.NetSalary, rates.WorkerPF, Rounding::HalfEven);
    row.OAccNo1 = Percent_Of(row.NetSalary, rates.AccNo1, Rounding::HalfAway);
    row.OAccNo10 = Percent_Of(row.NetSalary, rates.AccNo10, Rounding::HalfAway);
}

// Without a percentage among the allowances their total stays as it came in, paise included.
void Calculate_Allowances(RegisterRow& row, const Client& client)
{
    for (MonthAllowance& allowance : row.allowances) {
        if (allowance.Is_Percentage())
            allowance.Amount = Get_Allowance_Amount(allowance, row.NetSalary);
        if (Is_Same_Text(allowance.Type, QStringLiteral("Percentage")))
            row.TotalAllowances = Sum_Allowances(row, client);
    }
}

/// The earnings that change from month to month.
Currency Variable_Earnings(const WageRow& row)
{
    return row.Commission + row.TurnOver_Commission + row.Incentive + row.OverTime + row.TotalAllowances;
}

Currency Earnings(const WageRow& row)
{
    return row.NetSalary + row.HRA + row.CCA + row.SpecialAllowance + row.Travelling_Allowance +
           row.Food_Allowance + Variable_Earnings(row);
}

// ESI, PF and the cess are due whatever was earned: they use up nothing here, and the net pay can be
// negative.
void Take_Deductions(WageRow& row, const WageMonth& month, Currency advance)
{
    Available available(Earnings(row));
    const Currency profTax = month.Get_ProfTax(Get_ProfTax_Salary(row));
    row.ProfessionalTax = row.IsProfessionalTaxApplied ? Round_Half_Away(available.Take(profTax), 2) : 0;
    row.Advance = available.Take(Round_Half_Away(advance));
    row.IncomeTax = available.Take_If_Positive(row.IncomeTax);
    row.EduCess = 0;
    if (row.EduCess_Percentage > 0 && available.Has_Rest())
        row.EduCess = Round_Half_Even(
            Percent_Of(row.IncomeTax, As_Decimal(row.EduCess_Percentage), Rounding::HalfAway, 2));
    row.LIC = available.Take_If_Positive(row.LIC);
    row.Insurance_Amount = available.Take_If_Positive(row.Insurance_Amount);
    row.OtherDeduction = available.Take_If_Positive(row.OtherDeduction);
}

Currency Deductions(const WageRow& row)
{
    const Currency own = row.ESI + row.PF + row.ProfessionalTax + row.Advance + row.IncomeTax + row.EduCess +
                         row.LIC + row.Insurance_Amount + row.OtherDeduction;
    return Round_Half_Away(own, 2) + (row.IsDeduct_EmployerPFContribution ? row.OAccNo1 + row.OAccNo10 : 0);
}

} // namespace

void Calculate_Wages(RegisterRow& row, const WageMonth& month, const MonthDues& dues)
{
    Calculate_Salary(row, month.Days());
    Calculate_ESI(row, month);
    Calculate_PF(row, month.rates);
    row.Commission = Round_Half_Away(dues.bagSaleCommission) + Round_Half_Away(dues.billCommission);
    row.TurnOver_Commission = Round_Half_Away(dues.turnOverCommission);
    Calculate_Allowances(row, month.client);
    Take_Deductions(row, month, dues.advance);
    Calculate_Earnings_Deductions(row);
    row.NetPay = Round_Half_Away(row.Total_Earnings - row.Total_Deductions);
}

Currency Get_ESI_Wages(const WageRow& row, const Client& client)
{
    if (!row.InsuranceApplicable)
        return 0;
    return client.Pays_ESI_On_Gross_Salary() ? row.GrossSalary : row.NetSalary + row.HRA;
}

Currency Get_ProfTax_Salary(const WageRow& row)
{
    return row.GrossSalary + Variable_Earnings(row);
}

void Calculate_Earnings_Deductions(RegisterRow& row)
{
    row.Total_Earnings = Round_Half_Away(Earnings(row), 2);
    row.Total_Deductions = Deductions(row);
}

Currency Get_Allowance_Amount(const MonthAllowance& allowance, Currency netSalary)
{
    return Round_Half_Away(allowance.Is_Percentage() ? Percent_Of(netSalary, allowance.Valued.To_Double(),
                                                                  Rounding::HalfEven, Currency::places)
                                                     : allowance.Valued);
}

Currency Sum_Allowances(const RegisterRow& row, const Client& client)
{
    if (client.Ignores_Allowance_Total())
        return 0;
    Currency total;
    for (const MonthAllowance& allowance : row.allowances)
        total += Get_Allowance_Amount(allowance, row.NetSalary);
    return total;
}
