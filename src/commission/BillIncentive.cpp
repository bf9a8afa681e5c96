#include "commission/BillIncentive.h"

#include "commission/CommissionRates.h"
#include "commission/CompanionFile.h"
#include "platform/values/Rounding.h"

namespace {

/// An employee's codes in the billing product; 0 for a role that he does not have.
struct Roles {
    int preparer = 0;
    int salesman = 0;
};

/// The month's live bills of one preparer and one salesman.
struct BillGroup {
    std::optional<int> preparer;
    std::optional<int> salesman;
    double grams = 0;
    Currency amount;
};

std::vector<BillGroup> Read_Grams(CompanionFile& year, QDate month)
{
    Database copy = Database::In_Memory();
    year.Copy_Table(copy, "Bill",
                    {{"BillNo"},
                     {"BillDate", CompanionColumn::Day},
                     {"Cancelled"},
                     {"PreparedByCode"},
                     {"SalesPersonCode"}},
                    month);
    // Lines of every month: here a line counts by the date of its bill.
    year.Copy_Table(copy, "BillDetails", {{"BillNo"}, {"Cancelled"}, {"Grams"}});
    return copy.Records<BillGroup>("SELECT PreparedByCode, SalesPersonCode, TOTAL(Grams) "
                                   "FROM BillDetails D JOIN Bill B USING (BillNo) "
                                   "WHERE NOT B.Cancelled AND NOT D.Cancelled GROUP BY 1, 2",
                                   {}, &BillGroup::preparer, &BillGroup::salesman, &BillGroup::grams);
}

std::vector<BillGroup> Read_Amounts(CompanionFile& year, QDate month)
{
    using enum CompanionColumn::Kind;
    Database copy = Database::In_Memory();
    year.Copy_Table(
        copy, "Bill",
        {{"BillDate", Day}, {"Cancelled"}, {"PreparedByCode"}, {"SalesPersonCode"}, {"TotalAmount", Money}},
        month);
    return copy.Records<BillGroup>("SELECT PreparedByCode, SalesPersonCode, SUM(TotalAmount) FROM Bill WHERE "
                                   "NOT Cancelled GROUP BY 1, 2",
                                   {}, &BillGroup::preparer, &BillGroup::salesman, &BillGroup::amount);
}

/// The salesman is credited in full; the preparer too, but only by half when another sold the bill.
double Credited_Kgs(std::span<const BillGroup> groups, Roles roles)
{
    double grams = 0;
    for (const BillGroup& group : groups) {
        const int salesman = group.salesman.value_or(0);
        if (roles.preparer > 0 && group.preparer == roles.preparer)
            grams += salesman == 0 || salesman == roles.salesman ? group.grams : group.grams / 2;
        else if (salesman != 0 && salesman == roles.salesman)
            grams += group.grams;
    }
    return grams / 1000;
}

/// The preparer is credited as for kilograms. A salesman earns only when he prepares no bills, and
/// only on bills without a preparer. Unlike there, a Null code is not 0, and its bill earns nothing.
Currency Credited_Amount(std::span<const BillGroup> groups, Roles roles)
{
    Currency own;
    Currency shared;
    for (const BillGroup& group : groups) {
        if (group.preparer != std::max(roles.preparer, 0) || !group.salesman)
            continue;
        if (group.salesman == roles.salesman)
            own += group.amount;
        else if (roles.preparer > 0)
            (group.salesman == 0 ? own : shared) += group.amount;
    }
    return own + To_Currency(shared.To_Double() / 2);
}

} // namespace

IncentiveRows Fill_Bill_SalesPerson_Incentive(IncentiveRows rows, const CommissionSet& rates,
                                              const DataSet& billing, ImportWatch& watch, QDate month)
{
    if (rates.Bill_Incentive_Value <= 0 || !billing.Has_Both_Files())
        return rows;
    CompanionFile general(billing.general, billing.password, watch);
    CompanionFile year(billing.year, billing.password, watch);
    const CompanionCodes preparers = Read_Codes(general, "UsersProfile", "UserCode");
    const CompanionCodes salesmen = Read_Codes(year, "SalesPersons", "Code");
    const bool perKg = Is_Bill_Incentive_Per_Kg(rates);
    const std::vector<BillGroup> groups = perKg ? Read_Grams(year, month) : Read_Amounts(year, month);

    const double rate = rates.Bill_Incentive_Value.To_Double();
    for (IncentiveRow& row : rows) {
        const Roles roles{preparers.value(row.SlNo), salesmen.value(row.SlNo)};
        if (roles.preparer <= 0 && roles.salesman <= 0)
            continue;
        const Currency incentive =
            perKg ? To_Currency(rate * Credited_Kgs(groups, roles))
                  : Percent_Of(Credited_Amount(groups, roles), rate, Rounding::HalfEven, Currency::places);
        row.bill = Round_Half_Away(row.bill + incentive, 2);
    }
    return rows;
}
