/*
 * Loads and saves which employees of a firm are sales agents and which rate set each one has. The
 * rows carry the set by name, and Save_Agents turns the name back into an ID, so it must be given
 * the firm's sets along with the rows.
 */
#include "commission/Agents.h"

#include "platform/sql/Transaction.h"
#include "platform/values/Text.h"

#include <QSet>

std::vector<AgentRow> Load_Agents(Database& db, int firmID)
{
    // The constant 1 fills isAgent. The join drops an assignment whose set does not exist;
    // Load_Agents_And_Others then lists that employee among the others, with no set.
    return db.Records<AgentRow>(
        "SELECT E.ID, E.Name, S.Name, 1 FROM Settings_Agent_BagSale A "
        "JOIN Employees E ON E.ID = A.EmployeeID "
        "JOIN Settings_Commission S ON S.FirmID = A.FirmID AND S.ID = A.Settings_BagSaleID "
        "WHERE A.FirmID = ? ORDER BY E.Name, E.ID",
        {firmID}, &AgentRow::ID, &AgentRow::Name, &AgentRow::setName, &AgentRow::isAgent);
}

std::vector<AgentRow> Load_Agents_And_Others(Database& db, int firmID)
{
    std::vector<AgentRow> rows = Load_Agents(db, firmID);
    QSet<int> agents;
    for (const AgentRow& agent : rows)
        agents << agent.ID;
    // Only two fields are read, so setName and isAgent keep their defaults of "[None]" and false.
    const auto employees =
        db.Records<AgentRow>("SELECT ID, Name FROM Employees WHERE FirmID = ? ORDER BY Name, ID", {firmID},
                             &AgentRow::ID, &AgentRow::Name);
    std::ranges::copy_if(employees, std::back_inserter(rows),
                         [&](const AgentRow& employee) { return !agents.contains(employee.ID); });
    return rows;
}

int Find_Set_ID(std::span<const CommissionSet> sets, const QString& name)
{
    const auto found =
        std::ranges::find_if(sets, [&](const auto& set) { return Is_Same_Text(set.Name, name); });
    return found == sets.end() ? 0 : found->ID;
}

void Save_Agents(Database& db, int firmID, std::span<const AgentRow> rows,
                 std::span<const CommissionSet> sets)
{
    Transaction transaction(db);
    // Clears the whole firm first, so an employee who is missing from the rows or no longer marked
    // loses his assignment. The caller must pass all agents, not just the changed ones.
    agentSetTable.Delete(db, "FirmID = ?", {firmID});
    for (const AgentRow& row : rows) {
        if (row.isAgent)
            agentSetTable.Insert(db, {firmID, row.ID, Find_Set_ID(sets, row.setName)});
    }
    transaction.Commit();
}
