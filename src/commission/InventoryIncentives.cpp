/*
 * Works out three incentives from the inventory product's tables: packing by unit, processing and
 * roasting by kilogram. Each calculation copies the tables it needs into memory, sums quantities
 * per product code, turns them into rounded shares in an Earnings hash, and lets With_Column carry
 * these to the employees through their codes. The codes are read before the check for units or a
 * rate, so a file that cannot be read throws even when there is nothing to pay.
 */
#include "commission/InventoryIncentives.h"

#include "commission/CompanionFile.h"
#include "platform/values/Rounding.h"

namespace {

using enum CompanionColumn::Kind;

/// What each of the inventory product's codes has earned.
using Earnings = QHash<int, Currency>;

/// The two people who share an order's incentive.
constexpr std::array orderRoles{"OrderTakenByCode", "OrderGivenByCode"};

/// Each share is rounded by itself, and a negative quantity takes nothing away.
Currency Share(Currency rate, double quantity, int sharers)
{
    // At rate 0.25 and quantity 1, two sharers come to 0.125 and get 0.13 each, 0.26 together.
    return quantity > 0 ? Round_Half_Away(rate.To_Double() * quantity / sharers, 2) : 0;
}

/// From a query for pairs of code and quantity.
void Add_Shares(Earnings& earnings, Statement quantities, Currency rate, int sharers)
{
    while (quantities.Step()) {
        // GROUP BY gathers the rows without a code under one Null, which belongs to nobody.
        if (!quantities.Is_Null(0))
            earnings[quantities.Get_Field_Value<int>(0)] +=
                Share(rate, quantities.Get_Field_Value<double>(1), sharers);
    }
}

IncentiveRows With_Column(IncentiveRows rows, Currency IncentiveRow::*column, const CompanionCodes& codes,
                          const Earnings& earnings)
{
    for (IncentiveRow& row : rows) {
        // The amount replaces what the column held. Someone with a code but no earnings gets 0,
        // and someone without a code keeps the old value.
        if (codes.contains(row.SlNo))
            row.*column = earnings.value(codes.value(row.SlNo));
    }
    return rows;
}

} // namespace

IncentiveRows Fill_Packing_Incentive(IncentiveRows rows, std::span<const PackingUnit> units,
                                     const DataSet& inventory, ImportWatch& watch, QDate month)
{
    CompanionFile year(inventory.year, inventory.password, watch);
    const CompanionCodes staff = Read_Codes(year, "StaffDetails", "Code");
    if (units.empty())
        return rows;
    Database copy = Database::In_Memory();
    // A line counts by its own EntryDate, so the orders are copied without a month to find the
    // people of each line.
    year.Copy_Table(copy, "PackingOrder", {{"Code"}, {"OrderTakenByCode"}, {"OrderGivenByCode"}});
    year.Copy_Table(copy, "PackingOrderDetails", {{"Code"}, {"EntryDate", Day}, {"Units", Text}, {"Qty"}},
                    month);

    Earnings earnings;
    // One who both took and gave an order earns both shares.
    for (const char* role : orderRoles) {
        // Summed here, not by the engine, which ignores case in English letters only.
        QHash<QString, QHash<int, double>> packed;
        // DISTINCT keeps an order that is stored twice with the same person from counting its
        // lines twice.
        Statement lines =
            copy.Query(QString("SELECT Units, %1, Qty FROM PackingOrderDetails JOIN (SELECT DISTINCT "
                               "Code, %1 FROM PackingOrder WHERE %1 IS NOT NULL) USING (Code)")
                           .arg(role));
        while (lines.Step()) {
            packed[lines.Get_Field_Value<QString>(0).toCaseFolded()][lines.Get_Field_Value<int>(1)] +=
                lines.Get_Field_Value<double>(2);
        }
        for (const PackingUnit& unit : units) {
            // The copy has already cut trailing blanks from Units, so the trimmed and folded name
            // meets the same key.
            const QString name = unit.Name.trimmed().toCaseFolded();
            if (name.isEmpty() || unit.Rate <= 0)
                continue;
            for (const auto& [code, quantity] : packed[name].asKeyValueRange())
                earnings[code] += Share(unit.Rate, quantity, orderRoles.size());
        }
    }
    return With_Column(std::move(rows), &IncentiveRow::packing, staff, earnings);
}

IncentiveRows Fill_Processing_Incentive(IncentiveRows rows, Currency rate, const DataSet& inventory,
                                        ImportWatch& watch, QDate month)
{
    CompanionFile year(inventory.year, inventory.password, watch);
    const CompanionCodes staff = Read_Codes(year, "StaffDetails", "Code");
    if (rate <= 0)
        return rows;
    Database copy = Database::In_Memory();
    year.Copy_Table(copy, "ParticularsDetails", {{"ParticularsCode"}, {"IsShortageItem"}});
    year.Copy_Table(
        copy, "ProcessingOutput",
        {{"EntryDate", Day}, {"ParticularsCode"}, {"Kgs"}, {"OrderTakenByCode"}, {"OrderGivenByCode"}},
        month);

    // A single Null in the list would make NOT IN Null for every code outside it, and no such
    // output would count.
    const QString output = "SELECT %1, TOTAL(Kgs) FROM ProcessingOutput WHERE ParticularsCode NOT IN "
                           "(SELECT ParticularsCode FROM ParticularsDetails "
                           "WHERE IsShortageItem AND ParticularsCode IS NOT NULL) GROUP BY 1";
    Earnings earnings;
    for (const char* role : orderRoles)
        Add_Shares(earnings, copy.Query(output.arg(role)), rate, orderRoles.size());
    return With_Column(std::move(rows), &IncentiveRow::processing, staff, earnings);
}

IncentiveRows Fill_RoastingLog_Incentive(IncentiveRows rows, Currency rate, const DataSet& inventory,
                                         ImportWatch& watch, QDate month)
{
    // Roasting is matched by the user codes of the general file, not by the staff codes of the
    // year's.
    CompanionFile general(inventory.general, inventory.password, watch);
    CompanionFile year(inventory.year, inventory.password, watch);
    const CompanionCodes users = Read_Codes(general, "UserProfile", "UserCode");
    if (rate <= 0)
        return rows;
    Database copy = Database::In_Memory();
    year.Copy_Table(copy, "RoastingLog", {{"EntryDate", Day}, {"LogType", Text}, {"Kgs"}, {"WorkDoneByCode"}},
                    month);

    Earnings earnings;
    // The worker does not share, so 100 kg at 0.50 earns 50.00. LogType is compared without regard
    // to case, so UNLOAD counts too.
    Add_Shares(
        earnings,
        copy.Query("SELECT WorkDoneByCode, TOTAL(Kgs) FROM RoastingLog WHERE LogType = 'Unload' GROUP BY 1"),
        rate, 1);
    return With_Column(std::move(rows), &IncentiveRow::roasting, users, earnings);
}
