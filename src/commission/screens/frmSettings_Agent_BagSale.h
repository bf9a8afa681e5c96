#pragma once

#include "commission/Agents.h"
#include "commission/screens/SettingsScreen.h"
#include "platform/ui/Grid.h"

/// Which of a firm's employees are sales agents, and by which rate set each is paid.
class frmSettings_Agent_BagSale : public SettingsScreen {
    Q_OBJECT
public:
    explicit frmSettings_Agent_BagSale(Session& session);

private:
    Grid<AgentRow>* Setup_Employees_Grid();
    void Set_BagSale_Collection();
    void Tick_By_Set(int row, int column);

    void Load() override;
    void FillFields() override;
    void Begin_Edit() override;
    bool ValidateFields() override;
    void SaveFields() override;

    std::vector<CommissionSet> sets;
    Grid<AgentRow>* const sprEmployees = Setup_Employees_Grid();
};
