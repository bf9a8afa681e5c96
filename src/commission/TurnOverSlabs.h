#pragma once

#include "database/tables/CommissionSettings.h"

/// What an employee's turnover is measured in: rupees or kilograms.
enum class Measure { Amount, Quantity };

/// Every text but "Quantity" stands for the amount.
[[nodiscard]] Measure Measure_Of(const QString& type);
[[nodiscard]] QString Name_Of(Measure measure);

/// The slabs, which all firms share. Each list runs from the highest start down.
struct TurnOverSlabs {
    std::vector<TurnOverSlab> amount;
    std::vector<TurnOverSlab> quantity;

    [[nodiscard]] const std::vector<TurnOverSlab>& Of(Measure measure) const
    {
        return measure == Measure::Quantity ? quantity : amount;
    }
};

[[nodiscard]] TurnOverSlabs Load_TurnOver_Slabs(Database& db);
/// Replaces the whole table by the complete slabs; `firmID` only notes who saved them.
void Save_TurnOver_Slabs(Database& db, int firmID, const TurnOverSlabs& slabs);

/// Each slab pays on the units from its start up to the next slab, rounded to the rupee by itself.
/// Nothing when the sales, a whole number, reach no slab.
[[nodiscard]] std::optional<Currency> Slab_Commission(const TurnOverSlabs& slabs, Measure measure,
                                                      Currency sales);
