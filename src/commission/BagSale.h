#pragma once

#include "commission/FirmMonth.h"
#include "database/tables/Commissions.h"
#include "platform/values/Choice.h"

struct CommissionLine {
    double quantity = 0;
    Currency rate;
    Currency amount;
};

/// Net sales, the three discount sales, the bags, and last the general sales, which are typed in.
using CommissionLines = std::array<CommissionLine, 6>;
inline constexpr int generalSalesLine = 5;

/// A sales agent's month.
struct BagSaleEntry {
    std::vector<BagSaleLine> lines;
    NetSale sales;
    CommissionLines commission;
    Currency total;
};

/// To the nearest whole bag; 0 without a weight per bag.
[[nodiscard]] double Calculate_Bags(const BagSaleLine& line);
/// Derives the bags and the net sales, and then the commission.
void Calculate_Net_Sales(BagSaleEntry& entry);
/// Derives the quantities, the amounts and the total.
void Calculate_Commission(BagSaleEntry& entry);

/// Only a complete line is stored.
[[nodiscard]] bool Is_Complete(const BagSaleLine& line);

/// The firm's agents who work in the month, and whoever has an entry for it, by name.
[[nodiscard]] std::vector<Choice> Load_BagSale_Agents(Database& db, const FirmMonth& month);

[[nodiscard]] bool Has_BagSale_Entry(Database& db, QDate month, int agentID);
[[nodiscard]] std::vector<BagSaleLine> Load_Bag_Lines(Database& db, QDate month, int agentID);
[[nodiscard]] NetSale Load_Net_Sales(Database& db, QDate month, int agentID);
/// As stored, else with the rates of the agent's set. Throws when there is neither.
[[nodiscard]] CommissionLines Load_Commission_Lines(Database& db, const FirmMonth& month, int agentID);

void Save_BagSale_Entry(Database& db, const FirmMonth& month, int agentID, BagSaleEntry entry);
void Delete_BagSale_Entry(Database& db, QDate month, int agentID);
