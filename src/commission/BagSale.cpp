/*
 * Works out and stores an agent's monthly commission on bag sales. An entry holds the bag lines,
 * the net sales figures and six commission lines, and the calculation runs in that order: bags for
 * each line, net sales from the month's total, then quantity times rate. Save_BagSale_Entry
 * repeats the calculation before it writes, so the stored amounts always fit the stored
 * quantities. An entry is spread over three tables, which are replaced and deleted together.
 */
#include "commission/BagSale.h"

#include "core/Lookups.h"
#include "database/tables/CommissionSettings.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Rounding.h"

namespace {

// Names no firm, so it relies on an employee ID being unique across firms. The date is the start
// of the month.
const QString ofAgent = "EntryDate = ? AND EmployeeID = ?";

/// Where a commission line is stored.
struct LineColumns {
    double BagSaleCommission::*quantity;
    Currency BagSaleCommission::*rate;
    Currency BagSaleCommission::*amount;
};

using Stored = BagSaleCommission;
// The order is shared with the quantities in Calculate_Commission and the rates in
// Load_Commission_Lines: net sales, three discount sales, bags, general sales. The compiler checks
// the size but not the order, so a change in one place must be made in all three.
constexpr std::array<LineColumns, std::tuple_size_v<CommissionLines>> lineColumns{{
    {&Stored::NetSales_Kgs, &Stored::NetSales_Rate, &Stored::NetSales_Amount},
    {&Stored::DiscountSale_Kgs_1, &Stored::DiscountSale_Rate_1, &Stored::DiscountSale_Amount_1},
    {&Stored::DiscountSale_Kgs_2, &Stored::DiscountSale_Rate_2, &Stored::DiscountSale_Amount_2},
    {&Stored::DiscountSale_Kgs_3, &Stored::DiscountSale_Rate_3, &Stored::DiscountSale_Amount_3},
    {&Stored::TotalBagSale_Kgs, &Stored::TotalBagSale_Rate, &Stored::TotalBagSale_Amount},
    {&Stored::GeneralSales_Kgs, &Stored::GeneralSales_Rate, &Stored::GeneralSales_Amount},
}};

// Three decimals of a kilogram: 12.3456 becomes 12.346.
double To_The_Gram(double kgs)
{
    return Round_Half_Away(kgs, 3).To_Double();
}

} // namespace

double Calculate_Bags(const BagSaleLine& line)
{
    // 100 kg in bags of 50 make 2 bags. Without a bag size the answer is 0, which also avoids
    // dividing by zero.
    return line.KgsPerBag > 0 ? Round_Half_Away(line.BagSale / line.KgsPerBag).To_Double() : 0;
}

void Calculate_Net_Sales(BagSaleEntry& entry)
{
    double inBags = 0;
    for (BagSaleLine& line : entry.lines) {
        line.NoOfBags = Calculate_Bags(line);
        // Kilograms without a bag size are not counted as sold in bags, so they stay in net sales.
        if (line.KgsPerBag > 0)
            inBags += line.BagSale;
    }
    NetSale& sales = entry.sales;
    sales.BagSale = To_The_Gram(inBags);
    // What is left of the month after discount and bag sales: 1000 less 100, 50, 0 and 300 gives
    // 550. The unrounded bag weight is used, so rounding happens once.
    sales.NetSales = To_The_Gram(sales.TotalMonthSale - sales.DiscountSale_1 - sales.DiscountSale_2 -
                                 sales.DiscountSale_3 - inBags);
    // Has to come last, because it reads the bag counts and net sales set above.
    Calculate_Commission(entry);
}

void Calculate_Commission(BagSaleEntry& entry)
{
    double bags = 0;
    for (const BagSaleLine& line : entry.lines)
        bags += line.NoOfBags;
    const NetSale& sales = entry.sales;
    // The fifth quantity is a number of bags, not kilograms. General sales are not derived from
    // anything; the line's own quantity is taken and rounded.
    const std::array quantities{sales.NetSales,
                                sales.DiscountSale_1,
                                sales.DiscountSale_2,
                                sales.DiscountSale_3,
                                bags,
                                entry.commission[generalSalesLine].quantity};
    // Started afresh, so that the calculation can be repeated after every change without adding up
    // twice.
    entry.total = 0;
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        CommissionLine& line = entry.commission[i];
        line.quantity = To_The_Gram(quantities[i]);
        line.rate =
            Round_Half_Away(line.rate, 2); // A set may hold more decimals; the rate shown is the one paid.
        // Uses the rounded rate and quantity: a rate of 0.125 becomes 0.13, and 1000 kg then earn
        // 130.00, not 125.00. The total adds these rounded amounts and so agrees with the lines.
        line.amount = Round_Half_Away(line.rate.To_Double() * line.quantity, 2);
        entry.total += line.amount;
    }
}

bool Is_Complete(const BagSaleLine& line)
{
    return line.BagSale > 0 && line.KgsPerBag > 0;
}

std::vector<Choice> Load_BagSale_Agents(Database& db, const FirmMonth& month)
{
    // Lists assigned agents employed during some part of the month, and anyone who already has an
    // entry for it, so that a former agent's entry can still be opened. An agent who left on 10
    // March is offered in March but not in April, unless an April entry exists.
    return db.Records<Choice>(
        "SELECT Name, ID FROM Employees WHERE FirmID = ?1 AND ("
        "(ID IN (SELECT EmployeeID FROM Settings_Agent_BagSale WHERE FirmID = ?1) "
        "AND DOJ <= ?3 AND (DOR >= ?2 OR DOR IS NULL)) "
        "OR ID IN (SELECT EmployeeID FROM Month_BagSale_Commission WHERE FirmID = ?1 AND EntryDate = ?2)) "
        "ORDER BY Name, ID",
        {month.firmID, month.start, month.End()}, &Choice::text, &Choice::id);
}

bool Has_BagSale_Entry(Database& db, QDate month, int agentID)
{
    // The commission record stands for the whole entry, since a save writes one even when no bag
    // line is complete.
    return Get_RecordsCount(db, bagSaleCommissionTable.Name(), ofAgent, {month, agentID}) > 0;
}

std::vector<BagSaleLine> Load_Bag_Lines(Database& db, QDate month, int agentID)
{
    std::vector<BagSaleLine> lines =
        bagSaleTable.Select(db, "WHERE " + ofAgent + " ORDER BY SlNo", {month, agentID});
    for (BagSaleLine& line : lines)
        line.NoOfBags = Calculate_Bags(line);
    return lines;
}

NetSale Load_Net_Sales(Database& db, QDate month, int agentID)
{
    return netSaleTable.First(db, "WHERE " + ofAgent, {month, agentID}).value_or(NetSale{});
}

CommissionLines Load_Commission_Lines(Database& db, const FirmMonth& month, int agentID)
{
    // A stored entry keeps its own rates, so a later change to the set does not alter it.
    if (const auto stored = bagSaleCommissionTable.First(db, "WHERE " + ofAgent, {month.start, agentID})) {
        CommissionLines lines;
        std::ranges::transform(lineColumns, lines.begin(), [&](const LineColumns& columns) {
            // The amount is not restored here; Calculate_Commission works it out again.
            return CommissionLine{*stored.*columns.quantity, *stored.*columns.rate};
        });
        return lines;
    }
    const auto set = commissionSetTable.First(
        db,
        "WHERE FirmID = ?1 AND ID IN "
        "(SELECT Settings_BagSaleID FROM Settings_Agent_BagSale WHERE FirmID = ?1 AND EmployeeID = ?2)",
        {month.firmID, agentID});
    if (!set)
        throw Failure("The employee has no Bag Sale set.");
    // The set has no rate for general sales, so the sixth line is left at its defaults, as are all
    // the quantities.
    return {{{.rate = set->NetSale},
             {.rate = set->DiscountSale_1},
             {.rate = set->DiscountSale_2},
             {.rate = set->DiscountSale_3},
             {.rate = set->TotalBags}}};
}

// Takes the entry by value, so the recalculation and numbering do not reach the caller's copy.
void Save_BagSale_Entry(Database& db, const FirmMonth& month, int agentID, BagSaleEntry entry)
{
    // Puts the same key on all three kinds of record, which is what lets the shared condition find
    // them again.
    const auto keyed = [&](auto record) {
        record.FirmID = month.firmID;
        record.EntryDate = month.start;
        record.EmployeeID = agentID;
        return record;
    };
    Calculate_Net_Sales(entry);
    BagSaleCommission commission{.TotalCommission = entry.total};
    for (std::size_t i = 0; i < lineColumns.size(); ++i) {
        commission.*lineColumns[i].quantity = entry.commission[i].quantity;
        commission.*lineColumns[i].rate = entry.commission[i].rate;
        commission.*lineColumns[i].amount = entry.commission[i].amount;
    }

    Transaction transaction(db);
    // Opens a transaction of its own inside this one, so the deletion becomes final only with the
    // outer commit.
    Delete_BagSale_Entry(db, month.start, agentID);
    int number = 0;
    for (BagSaleLine& line : entry.lines) {
        // Numbered before the check, so a skipped line leaves a gap: if the second of three is
        // incomplete, 1 and 3 are stored.
        line.SlNo = ++number;
        if (Is_Complete(line))
            bagSaleTable.Insert(db, keyed(line));
    }
    netSaleTable.Insert(db, keyed(entry.sales));
    bagSaleCommissionTable.Insert(db, keyed(commission));
    transaction.Commit();
}

void Delete_BagSale_Entry(Database& db, QDate month, int agentID)
{
    // Keeps the three tables in step, so that no bag lines or net sales remain without their
    // commission record.
    Transaction transaction(db);
    bagSaleTable.Delete(db, ofAgent, {month, agentID});
    netSaleTable.Delete(db, ofAgent, {month, agentID});
    bagSaleCommissionTable.Delete(db, ofAgent, {month, agentID});
    transaction.Commit();
}
