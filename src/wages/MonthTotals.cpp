#include "wages/MonthTotals.h"

#include "platform/values/Rounding.h"
#include "wages/Calculation.h"

namespace {

using Rows = std::span<const RegisterRow>;

/// Of all rows, or of those that have the flag.
Currency Sum(Rows rows, Currency WageRow::*amount, bool WageRow::*flag = nullptr)
{
    Currency sum;
    for (const WageRow& row : rows) {
        if (!flag || row.*flag)
            sum += row.*amount;
    }
    return Round_Half_Away(sum, 2);
}

int Count(Rows rows, bool WageRow::*flag)
{
    return static_cast<int>(std::ranges::count(rows, true, flag));
}

void Calculate_Register_Totals(MonthlyRecord& record, Rows rows)
{
    record.TotalWorkers = static_cast<int>(rows.size());
    record.TotalESIWorkers = Count(rows, &WageRow::InsuranceApplicable);
    record.TotalPFWorkers = Count(rows, &WageRow::PFApplicable);
    record.TotalNetSalary = Sum(rows, &WageRow::NetSalary);
    record.TotalNetSalaryESI = Sum(rows, &WageRow::NetSalary, &WageRow::InsuranceApplicable);
    record.TotalNetSalaryPF = Sum(rows, &WageRow::NetSalary, &WageRow::PFApplicable);
    record.TotalNetPay = Sum(rows, &WageRow::NetPay);
    record.TotalWESI = Sum(rows, &WageRow::ESI);
    record.TotalOESI = 0;
    for (const WageRow& row : rows)
        record.TotalOESI += Round_Up_Rupee(row.OESI);
}

// Accounts 2, 21 and 22 are charged on the firm's PF wages as a whole, not employee by employee.
void Calculate_PF_Accounts(MonthlyRecord& record, Rows rows, const ContributionRates& rates)
{
    const auto ofMembers = [&](Currency WageRow::*share) {
        return Round_Half_Away(Sum(rows, share, &WageRow::PFApplicable));
    };
    const auto ofWages = [&](float rate) {
        return Percent_Of(record.TotalNetSalaryPF, rate, Rounding::HalfAway);
    };
    record.TotalAccNo1O = ofMembers(&WageRow::OAccNo1);
    record.TotalAccNo1W = ofMembers(&WageRow::PF);
    record.TotalAccNo10 = ofMembers(&WageRow::OAccNo10);
    record.TotalAccNo2 = ofWages(rates.AccNo2);
    record.TotalAccNo21 = ofWages(rates.AccNo21);
    record.TotalAccNo22 = ofWages(rates.AccNo22);
    record.TotalAccNo1Total = record.TotalAccNo1O + record.TotalAccNo1W;
    record.TotalAccNos = record.TotalAccNo1Total + record.TotalAccNo2 + record.TotalAccNo10 +
                         record.TotalAccNo21 + record.TotalAccNo22;
}

} // namespace

void Calculate_Month_Totals(MonthlyRecord& record, Rows rows, const WageMonth& month)
{
    Calculate_Register_Totals(record, rows);
    Calculate_PF_Accounts(record, rows, month.rates);
}

MonthlyProfTax Calculate_ProfTax_Summary(Rows rows, const WageMonth& month)
{
    MonthlyProfTax summary{.WageDate = month.start, .FirmID = month.firmID};
    for (std::size_t band = 0; band < summary.bands.size(); ++band)
        summary.bands[band].ProfTax_Rate = month.profTax[band];
    for (const WageRow& row : rows) {
        const auto band = Find_ProfTax_Band(Get_ProfTax_Salary(row));
        // The return declares what was taken, whatever the band's rate has become since: one whose pay did
        // not cover the tax is in no band, while a band that takes nothing counts everyone in it.
        if (!row.IsProfessionalTaxApplied || !band || (row.ProfessionalTax <= 0 && month.profTax[*band] != 0))
            continue;
        ++summary.bands[*band].ProfTax_No;
        ++summary.ProfTax_No_Total;
        summary.bands[*band].ProfTax_Amount += row.ProfessionalTax;
        summary.ProfTax_Amount_Total += row.ProfessionalTax;
    }
    return summary;
}
