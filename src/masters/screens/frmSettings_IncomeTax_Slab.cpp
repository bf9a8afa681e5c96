/*
 * Shows the income tax slabs in a grid and lets the user change them all together. Edit adds an
 * empty row at the end, and the grid grows by another whenever its last row receives a gross
 * salary. Save checks every row and hands the whole grid to Save_Slabs, while Cancel discards the
 * changes by reading the stored slabs again. Both buttons change their meaning with the editing
 * state.
 */
#include "masters/screens/frmSettings_IncomeTax_Slab.h"

#include "masters/IncomeTaxSlabs.h"
#include "platform/ui/Layout.h"

namespace {

// The values are positions in the column list below, 0 and 1, and must follow any change in its
// order. They place the cursor in a cell.
enum SlabColumn { GrossSalaryColumn, DeductionColumn };

Grid<IncomeTaxSlab>* Setup_Slab_Grid()
{
    using C = GridColumn<IncomeTaxSlab>;
    const NumberFormat format{.maximum = 999'999};
    const std::vector columns{
        C::Number("Gross Salary", 1300, &IncomeTaxSlab::GrossSalary, format).Editable().Stretching(),
        C::Number("Dedu.%", 1300, &IncomeTaxSlab::DeductionPercentage, format).Editable(),
        C::Check("Male", 500, &IncomeTaxSlab::Is_Male).Editable(),
        C::Check("Female", 500, &IncomeTaxSlab::Is_Female).Editable(),
        C::Check("Senior Citizen", 500, &IncomeTaxSlab::Is_SeniorCitizen).Editable(),
        C::Button("Del", 400, "x").Editable(),
    };
    return new Grid<IncomeTaxSlab>("sprSlab", columns);
}

} // namespace

frmSettings_IncomeTax_Slab::frmSettings_IncomeTax_Slab(Session& session)
    : Screen(session, "Settings: Income-Tax Slab", "Settings: Income-Tax Slab"), sprSlab(Setup_Slab_Grid())
{
    auto* note = new QLabel("Gross Salary (for 1 Year): Basic  + DA + HRA");
    note->setForegroundRole(QPalette::Link);
    note->setAlignment(Qt::AlignCenter);
    Column{note, sprSlab, Row{Stretch{}, cmdEditSave, cmdCloseCancel}}.Attach_To(this);

    state.Swap_Caption(cmdEditSave, "&Edit", "&Save");
    state.Swap_Caption(cmdCloseCancel, "&Close", "&Cancel");
    state.Enable_While_Editing({sprSlab});
    Set_Cancel_Button(cmdCloseCancel);
    Refuse_Close_While_Editing("Save or Cancel the Entry.");

    // The state is looked up at each click, so one button both starts the entry and saves it.
    On_Click(cmdEditSave, [this] { state.Is_Editing() ? Save() : Set_Edit_Mode(); });
    On_Click(cmdCloseCancel, Typing::Discarded, [this] {
        if (state.Is_Editing())
            Set_View_Mode();
        else
            close();
    });
    connect(sprSlab, &GridView::Cell_Edited, this, &frmSettings_IncomeTax_Slab::Grow_After_Last);
    connect(sprSlab, &GridView::Button_Clicked, this, &frmSettings_IncomeTax_Slab::Remove_Row);
}

void frmSettings_IncomeTax_Slab::FillFields()
{
    sprSlab->Set_Rows(In_Routine("Settings: Income-Tax Slab", "FillFields",
                                 [this] { return Load_Slabs(session.Working_Database()); }));
}

// Reading again before leaving the entry removes the spare empty row along with any unsaved
// changes.
void frmSettings_IncomeTax_Slab::Set_View_Mode()
{
    FillFields();
    state.Set_Editing(false);
}

void frmSettings_IncomeTax_Slab::Set_Edit_Mode()
{
    state.Set_Editing(true);
    // The empty row gives a place for a new slab, and guarantees that row 0 exists for the focus
    // even when no slabs are stored.
    sprSlab->Append({});
    sprSlab->Focus_Cell(0, GrossSalaryColumn);
}

// With three stored slabs, entry starts with row 3 empty; a gross salary of 250000 typed there
// adds row 4. Edits in earlier rows, or a last row without a gross salary, add nothing.
void frmSettings_IncomeTax_Slab::Grow_After_Last(int row)
{
    if (row == sprSlab->Row_Count() - 1 && sprSlab->At(row).GrossSalary > 0)
        sprSlab->Append({});
}

// The only row is emptied instead of removed, so the grid keeps a row to type in.
void frmSettings_IncomeTax_Slab::Remove_Row(int row)
{
    if (sprSlab->Row_Count() == 1)
        sprSlab->Set_Row(row, {});
    else
        sprSlab->Remove(row);
}

// Blank rows pass, which lets the spare last row through. Any other row needs both figures above
// zero: 250000 with 0 % is refused at the deduction, and 0 with 5 % at the gross salary. The check
// stops at the first bad row and moves the cursor to the cell at fault.
bool frmSettings_IncomeTax_Slab::Validate_Slab_Grid()
{
    for (int row = 0; row < sprSlab->Row_Count(); ++row) {
        const IncomeTaxSlab& slab = sprSlab->At(row);
        if (Is_Blank(slab) || (slab.GrossSalary > 0 && slab.DeductionPercentage > 0))
            continue;
        const bool lacksFloor = slab.GrossSalary <= 0;
        sprSlab->Set_Current(row, lacksFloor ? GrossSalaryColumn : DeductionColumn);
        return Refuse(lacksFloor ? "Invalid Gross Salary." : "Invalid Deduction.", sprSlab);
    }
    return true;
}

void frmSettings_IncomeTax_Slab::Save()
{
    if (!Validate_Slab_Grid() || !prompts.Confirm_Twice("Save Settings: Income-Tax Slab?"))
        return;
    // Set_View_Mode runs only if Save_Slabs does not throw, so a failed save keeps the typed rows
    // and the entry open.
    Guard("SaveFields", [this] {
        Save_Slabs(session.Working_Database(), sprSlab->Rows());
        Set_View_Mode();
    });
}
