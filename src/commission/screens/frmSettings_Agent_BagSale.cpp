/*
 * Edits which employees are agents and which rate set each one has. The rate sets are read once
 * when the window loads and serve three ends: the choices in the grid, the tick that follows a
 * chosen set, and the check before saving. Viewing lists the agents, while editing loads a list
 * with the other employees too.
 */
#include "commission/screens/frmSettings_Agent_BagSale.h"

#include "commission/CommissionRates.h"
#include "platform/ui/Layout.h"

namespace {

constexpr const char* title = "Settings: Agent v/s Bag Sale";

// Must follow the order of the columns in Setup_Employees_Grid, since the values are used as
// column indexes.
enum AgentColumn { IDColumn, NameColumn, SetColumn };

} // namespace

frmSettings_Agent_BagSale::frmSettings_Agent_BagSale(Session& session)
    : SettingsScreen(session, title, title, {.secondQuestion = "Are your sure?"})
{
    sprEmployees->Set_Visible_Rows(12);
    Set_Content(sprEmployees);
    state.Enable_While_Editing({sprEmployees});
    connect(sprEmployees, &GridView::Cell_Edited, this, &frmSettings_Agent_BagSale::Tick_By_Set);
}

// Runs as the initializer of sprEmployees, before the constructor's body. It may refer to `sets`
// because that member is declared earlier and so already exists.
Grid<AgentRow>* frmSettings_Agent_BagSale::Setup_Employees_Grid()
{
    using C = GridColumn<AgentRow>;
    const auto named = [](const AgentRow& row, CellStyle& style) { style.caption = row.Name; };
    // Reads `sets` when a cell is styled, not when the grid is built, so the sets loaded later are
    // the ones offered.
    const auto offeringSets = [this](const AgentRow&, CellStyle& style) {
        style.choices << AgentRow::noSet;
        for (const CommissionSet& set : sets)
            style.choices << set.Name;
    };
    const std::vector columns{
        C::Number("Employee ID", 0, &AgentRow::ID, {.decimals = 0}),
        C::Check("Employee Name", 3200, &AgentRow::isAgent).Editable().Styled(named),
        C::Choice("Bag Sale", 1200, &AgentRow::setName).Editable().Styled(offeringSets),
    };
    return new Grid<AgentRow>("sprEmployees", columns);
}

void frmSettings_Agent_BagSale::Set_BagSale_Collection()
{
    sets = In_Routine(title, "Set_BagSale_Collection",
                      [this] { return Load_Rate_Sets(session.Working_Database(), firmID); });
}

// Makes the tick follow the set: a name for which Find_Set_ID gives 0 clears it, any other result
// sets it.
void frmSettings_Agent_BagSale::Tick_By_Set(int row, int column)
{
    // Without this test, ticking an employee who has no set yet would be undone at once.
    if (column != SetColumn)
        return;
    AgentRow employee = sprEmployees->At(row);
    employee.isAgent = Find_Set_ID(sets, employee.setName) != 0;
    sprEmployees->Set_Row(row, employee);
}

void frmSettings_Agent_BagSale::Load()
{
    // The sets come first because the rows' choices are drawn from them. Returning from an edit
    // repeats only FillFields, so this list stays as first read.
    Set_BagSale_Collection();
    SettingsScreen::Load();
}

void frmSettings_Agent_BagSale::FillFields()
{
    sprEmployees->Set_Rows(Load_Agents(session.Working_Database(), firmID));
}

void frmSettings_Agent_BagSale::Begin_Edit()
{
    // If this load fails, the error box is shown and the edit goes on with the agents already
    // listed.
    Guard("FillFields",
          [this] { sprEmployees->Set_Rows(Load_Agents_And_Others(session.Working_Database(), firmID)); });
    sprEmployees->Focus_Cell(0, NameColumn);
}

// Stops at the first ticked employee without a known set and moves to that cell. An employee who
// is not ticked passes whatever the set column holds.
bool frmSettings_Agent_BagSale::ValidateFields()
{
    if (sprEmployees->Rows().empty())
        return Refuse("Minimum one Employee should be present.", cmdCloseCancel);
    for (int row = 0; row < sprEmployees->Row_Count(); ++row) {
        const AgentRow& employee = sprEmployees->At(row);
        if (employee.isAgent && Find_Set_ID(sets, employee.setName) == 0) {
            sprEmployees->Set_Current(row, SetColumn);
            return Refuse("Select Bag Sale Type.", sprEmployees);
        }
    }
    return true;
}

void frmSettings_Agent_BagSale::SaveFields()
{
    Save_Agents(session.Working_Database(), firmID, sprEmployees->Rows(), sets);
}
