#pragma once

#include "commission/DataFiles.h"

inline constexpr int rateSetCount = 6;

/// All that the commission settings keep for a firm.
struct CommissionRates {
    std::vector<CommissionSet> sets; ///< By ID; none until the settings are first saved.
    std::vector<PackingUnit> units;  ///< By name.

    /// The set that the firm-wide incentive values are read from; all 0 when there is none.
    [[nodiscard]] CommissionSet Incentives() const { return sets.empty() ? CommissionSet() : sets.front(); }
};

[[nodiscard]] bool Is_Bill_Incentive_Per_Kg(const CommissionSet& set);

[[nodiscard]] std::vector<CommissionSet> Load_Rate_Sets(Database& db, int firmID);
[[nodiscard]] CommissionRates Load_Commission_Rates(Database& db, int firmID);

/// Replaces the firm's rows. The sets are numbered and named in order; a unit needs a name and a rate.
void Save_Commission_Rates(Database& db, int firmID, CommissionRates rates);

/// `units` followed by those that the inventory product's packing orders use besides, at rate 0.
[[nodiscard]] std::vector<PackingUnit> With_Inventory_Units(std::vector<PackingUnit> units,
                                                            const DataSet& inventory);
