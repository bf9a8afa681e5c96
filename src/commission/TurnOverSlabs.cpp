#include "commission/TurnOverSlabs.h"

#include "platform/sql/Transaction.h"
#include "platform/values/Rounding.h"
#include "platform/values/Text.h"

Measure Measure_Of(const QString& type)
{
    return Is_Same_Text(type, Name_Of(Measure::Quantity)) ? Measure::Quantity : Measure::Amount;
}

QString Name_Of(Measure measure)
{
    return measure == Measure::Quantity ? "Quantity" : "Amount";
}

TurnOverSlabs Load_TurnOver_Slabs(Database& db)
{
    TurnOverSlabs slabs;
    for (const TurnOverSlab& slab : turnOverSlabTable.Select(db, "ORDER BY Type, StartsFrom DESC, rowid"))
        (Measure_Of(slab.Type) == Measure::Quantity ? slabs.quantity : slabs.amount).push_back(slab);
    return slabs;
}

void Save_TurnOver_Slabs(Database& db, int firmID, const TurnOverSlabs& slabs)
{
    Transaction transaction(db);
    turnOverSlabTable.Delete_All(db);
    for (const Measure measure : {Measure::Amount, Measure::Quantity}) {
        for (const TurnOverSlab& slab : slabs.Of(measure)) {
            if (slab.StartsFrom > 0 && slab.AllowanceValue > 0)
                turnOverSlabTable.Insert(db,
                                         {firmID, Name_Of(measure), slab.StartsFrom, slab.AllowanceValue});
        }
    }
    transaction.Commit();
}

std::optional<Currency> Slab_Commission(const TurnOverSlabs& slabs, Measure measure, Currency sales)
{
    const double per = measure == Measure::Amount ? 100 : 1;
    std::optional<Currency> commission;
    Currency top = sales;
    for (const TurnOverSlab& slab : slabs.Of(measure)) {
        if (slab.StartsFrom > sales || !Is_Same_Text(slab.Type, Name_Of(measure)))
            continue;
        const Currency units = top - slab.StartsFrom + 1;
        commission = commission.value_or(0) +
                     Round_Half_Away(slab.AllowanceValue.To_Double() * units.To_Double() / per);
        top = Currency(slab.StartsFrom) - 1;
    }
    return commission;
}
