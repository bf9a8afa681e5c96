#pragma once

#include "database/tables/CommissionSettings.h"

/// An employee, and the rate set that he is paid by if he is a sales agent.
struct AgentRow {
    static constexpr const char* noSet = "[None]";

    int ID = 0;
    QString Name;
    QString setName = noSet;
    bool isAgent = false;
};

/// The firm's agents, by name.
[[nodiscard]] std::vector<AgentRow> Load_Agents(Database& db, int firmID);
/// The same, followed by all its other employees.
[[nodiscard]] std::vector<AgentRow> Load_Agents_And_Others(Database& db, int firmID);

/// 0 when no set has that name.
[[nodiscard]] int Find_Set_ID(std::span<const CommissionSet> sets, const QString& name);

/// Replaces the firm's assignments by those of the rows that are agents.
void Save_Agents(Database& db, int firmID, std::span<const AgentRow> rows,
                 std::span<const CommissionSet> sets);
