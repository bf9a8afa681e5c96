/*
 * Loads and replaces a firm's rate sets and packing units, and extends a list of units with the
 * names found in packing orders. A save puts its own copy of the rates in order first, then swaps
 * the rows of both tables in one transaction.
 */
#include "commission/CommissionRates.h"

#include "commission/CompanionFile.h"
#include "platform/sql/Transaction.h"
#include "platform/values/Text.h"

bool Is_Bill_Incentive_Per_Kg(const CommissionSet& set)
{
    return Is_Same_Text(set.Bill_Incentive_On, "Kg");
}

std::vector<CommissionSet> Load_Rate_Sets(Database& db, int firmID)
{
    return commissionSetTable.Select(db, "WHERE FirmID = ? ORDER BY ID", {firmID});
}

CommissionRates Load_Commission_Rates(Database& db, int firmID)
{
    return {Load_Rate_Sets(db, firmID),
            packingUnitTable.Select(db, "WHERE FirmID = ? ORDER BY Name, Rate", {firmID})};
}

void Save_Commission_Rates(Database& db, int firmID, CommissionRates rates)
{
    // IDs follow the position in the vector, whatever the caller had in them, so the first set
    // gets 1 and is the one that Incentives() reads after loading.
    int number = 0;
    for (CommissionSet& set : rates.sets) {
        set.FirmID = firmID;
        set.ID = ++number;
        set.Name = "Set-" + QString::number(number);
    }
    // A unit that With_Inventory_Units added at rate 0 is dropped here unless it was given a rate.
    std::erase_if(rates.units, [](const PackingUnit& unit) { return unit.Name.isEmpty() || unit.Rate <= 0; });
    for (PackingUnit& unit : rates.units)
        unit.FirmID = firmID;

    Transaction transaction(db);
    commissionSetTable.Delete(db, "FirmID = ?", {firmID});
    packingUnitTable.Delete(db, "FirmID = ?", {firmID});
    commissionSetTable.Insert(db, rates.sets);
    packingUnitTable.Insert(db, rates.units);
    transaction.Commit();
}

std::vector<PackingUnit> With_Inventory_Units(std::vector<PackingUnit> units, const DataSet& inventory)
{
    Database copy = Database::In_Memory();
    ImportWatch watch;
    CompanionFile(inventory.year, inventory.password, watch)
        .Copy_Table(copy, "PackingOrderDetails", {{"Units", CompanionColumn::Text}});
    // Units is copied with NOCASE, so GROUP BY takes Bag and BAG as one, and MIN(rowid) keeps the
    // spelling stored first.
    for (const QString& name : copy.Values<QString>(
             "SELECT Units FROM PackingOrderDetails WHERE rowid IN "
             "(SELECT MIN(rowid) FROM PackingOrderDetails GROUP BY Units) ORDER BY Units DESC")) {
        if (std::ranges::none_of(units,
                                 [&](const PackingUnit& unit) { return Is_Same_Text(unit.Name, name); }))
            units.push_back({.Name = name});
    }
    return units;
}
