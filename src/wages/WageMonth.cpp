/*
 * Gathers what a firm's month needs before wages are calculated: first the contribution rates,
 * then the professional-tax amounts, both stored in the WageMonth. Get_ProfTax later answers from
 * those amounts without touching the database.
 */
#include "wages/WageMonth.h"

#include "core/Session.h"
#include "database/tables/Rates.h"

namespace {

void Load_Month_Rates(Session& session, WageMonth& month)
{
    const auto saved = Find_Monthly_Record(session.Working_Database(), month);
    month.rates = saved ? saved->rates : session.rates;
}

void Load_ProfTax_Bands(Database& db, WageMonth& month)
{
    // The newest setting dated on or before the month's first day wins, so one entered for the
    // 15th counts from the next month.
    const ProfTaxSetting tax =
        profTaxTable.First(db, "WHERE EntryDate <= ? ORDER BY EntryDate DESC, rowid", {month.start})
            .value_or(ProfTaxSetting{});
    month.profTax = {tax.Salary3000, tax.Salary5000, tax.Salary8000, tax.Salary10000, tax.Salary15000};
}

} // namespace

Currency WageMonth::Get_ProfTax(Currency salary) const
{
    const auto band = Find_ProfTax_Band(salary);
    return band ? profTax[*band] : 0;
}

WageMonth Load_Wage_Month(Session& session, int firmID, QDate start)
{
    WageMonth month{.firmID = firmID, .start = start, .client = session.Current_Client()};
    Load_Month_Rates(session, month);
    Load_ProfTax_Bands(session.Working_Database(), month);
    return month;
}

std::optional<MonthlyRecord> Find_Monthly_Record(Database& db, const WageMonth& month)
{
    return monthlyRecordTable.First(db, QString("WHERE ") + WageMonth::condition, month.Key());
}

std::optional<std::size_t> Find_ProfTax_Band(Currency salary)
{
    // Searches from the highest floor down: 9,000 fails 15,000 and 10,000 and stops at 8,000,
    // position 2.
    for (std::size_t band = profTaxFloors.size(); band-- > 0;) {
        if (salary >= profTaxFloors[band])
            return band;
    }
    return std::nullopt;
}
