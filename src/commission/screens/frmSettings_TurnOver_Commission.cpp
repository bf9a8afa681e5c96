/*
 * Edits two lists of turnover slabs side by side, one by sales amount and one by sales quantity,
 * in grids built by the same set-up function. FillFields loads both lists, and Begin_Edit gives
 * each a blank row to type in. ValidateFields looks at the amount grid before the quantity grid,
 * and SaveFields hands the rows of both to a single save call.
 */
#include "commission/screens/frmSettings_TurnOver_Commission.h"

#include "commission/TurnOverSlabs.h"
#include "platform/ui/Layout.h"

namespace {

// Positions in the column list below. Begin_Edit and Validate_Slab_Grid address cells by them, so
// a column moved there must move here too.
enum SlabColumn { StartsFromColumn, AllowanceColumn };

/// It grows by an empty row when its last one gets a start, and never loses its only row.
Grid<TurnOverSlab>* Setup_Slab_Grid(const QString& name, const QString& startTitle,
                                    const QString& allowanceTitle)
{
    using C = GridColumn<TurnOverSlab>;
    const std::vector columns{
        C::Number(startTitle, 1200, &TurnOverSlab::StartsFrom, {.decimals = 0, .maximum = 999'999})
            .Editable(),
        C::Number(allowanceTitle, 1300, &TurnOverSlab::AllowanceValue, {.maximum = 999'999}).Editable(),
        C::Button("Del", 400, "x").Editable(),
    };
    auto* grid = new Grid<TurnOverSlab>(name, columns);
    // The grid is also the context of the connection, which therefore ends with it and cannot call
    // the lambda with a dead pointer.
    QObject::connect(grid, &GridView::Cell_Edited, grid, [grid](int row) {
        if (row == grid->Row_Count() - 1 && grid->At(row).StartsFrom > 0)
            grid->Append({});
    });
    QObject::connect(grid, &GridView::Button_Clicked, grid, [grid](int row) {
        grid->Row_Count() == 1 ? grid->Set_Row(row, {}) : grid->Remove(row);
    });
    return grid;
}

QLabel* Heading(const QString& text, QWidget* grid)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setForegroundRole(QPalette::Link);
    label->setBuddy(grid);
    return label;
}

} // namespace

frmSettings_TurnOver_Commission::frmSettings_TurnOver_Commission(Session& session)
    : SettingsScreen(session, "Settings:TurnOver Commission", "Settings: TurnOver Allowance",
                     {.editButtonName = "cmdEditSave",
                      .saveCaption = "&Save",
                      .closeRefusal = "Save or Cancel the Entry."}),
      sprAmount(Setup_Slab_Grid("sprAmount", "Starts From\nSales Amount", "Allowance %")),
      sprQuantity(Setup_Slab_Grid("sprQuantity", "Starts From\nSales Kg.s", "Allowance/Kg."))
{
    Set_Content(Frame{Named<QWidget>("fraDetails"),
                      Row{Column{Heading("Sales Amount", sprAmount), sprAmount},
                          Column{Heading("Sales Quantity", sprQuantity), sprQuantity}}});
    state.Enable_While_Editing({sprAmount, sprQuantity});
}

void frmSettings_TurnOver_Commission::FillFields()
{
    const TurnOverSlabs slabs = Load_TurnOver_Slabs(session.Working_Database());
    sprAmount->Set_Rows(slabs.amount);
    sprQuantity->Set_Rows(slabs.quantity);
}

void frmSettings_TurnOver_Commission::Begin_Edit()
{
    sprAmount->Append({});
    sprQuantity->Append({});
    // Row 0 exists even when no slab was loaded, because the blank rows are appended first.
    sprAmount->Focus_Cell(0, StartsFromColumn);
}

bool frmSettings_TurnOver_Commission::Validate_Slab_Grid(Grid<TurnOverSlab>& grid)
{
    for (int row = 0; row < grid.Row_Count(); ++row) {
        const bool hasStart = grid.At(row).StartsFrom > 0;
        // A row passes when both values are above 0 or neither is, which lets blank rows through.
        // A start of 5000 with no allowance is refused at the allowance cell; an allowance of 2
        // with no start is refused at the start cell.
        if (hasStart == (grid.At(row).AllowanceValue > 0))
            continue;
        grid.Set_Current(row, hasStart ? AllowanceColumn : StartsFromColumn);
        return Refuse(hasStart ? "Invalid Allowance." : "Invalid Starts From.", &grid);
    }
    return true;
}

bool frmSettings_TurnOver_Commission::ValidateFields()
{
    // The second grid is not checked once the first has refused, so the user gets one message at a
    // time.
    return Validate_Slab_Grid(*sprAmount) && Validate_Slab_Grid(*sprQuantity);
}

void frmSettings_TurnOver_Commission::SaveFields()
{
    Save_TurnOver_Slabs(session.Working_Database(), session.glFirmID,
                        {sprAmount->Rows(), sprQuantity->Rows()});
}
