/*
 * Shows a month's advance deductions in a grid with one editable column. MonthAmountsScreen
 * decides when to load, save and delete, and the overrides here pass its firm and month on to the
 * deduction functions.
 */
#include "advances/screens/frmAdvanceDeductions.h"

#include "platform/ui/Layout.h"

namespace {

// Counted from 0, this is the place of "Amt.Received" in Setup_Controls. It must change with the
// order of the columns, or editing would start in the wrong cell.
constexpr int deductionColumn = 5;

Grid<Deduction>* Setup_Controls()
{
    using C = GridColumn<Deduction>;
    const NumberFormat plain{.decimals = Currency::places, .padded = false};
    // The maximum is set row by row, as each employee has a limit of their own.
    const auto limitToBalance = [](const Deduction& row, CellStyle& style) {
        style.number.maximum = row.Limit();
    };
    // Both balances are computed from the row: with 5000 paid, 2000 received and 500 deducted,
    // "Tot.Balance" shows 3000 and "Remaining.Bal" 2500.
    const std::vector columns{
        C::Text("Name", 2500, &Deduction::name),
        C::Number("Tot.Payments", 1200, &Deduction::paid, plain),
        C::Number("Tot.Received", 1200, &Deduction::received, plain),
        C::Number("Tot.Balance", 1200, &Deduction::Balance, plain),
        C::Number("Deduction Amount", 1200, &Deduction::demand, plain).Coloured(Qt::red),
        C::Number("Amt.Received", 1200, &Deduction::amount, {.decimals = 0})
            .Editable()
            .Coloured(Qt::blue)
            .Styled(limitToBalance),
        C::Number("Remaining.Bal", 1200, &Deduction::Remaining, plain),
    };
    return new Grid<Deduction>("sprDeductions", columns);
}

} // namespace

frmAdvanceDeductions::frmAdvanceDeductions(Session& session)
    : MonthAmountsScreen(session, "Advance Deductions"), sprDeductions(Setup_Controls())
{
    Lay_Out(sprDeductions, sprDeductions, deductionColumn);
}

bool frmAdvanceDeductions::Is_Stored()
{
    return Are_Deductions_Saved(session.Working_Database(), firmID, month);
}

void frmAdvanceDeductions::FillFields()
{
    // For a new month the base class gets here only when editing begins, so proposals are not
    // shown before that.
    const auto shown = Is_New_Month() ? DeductionAmounts::Proposed : DeductionAmounts::Saved;
    sprDeductions->Set_Rows(Fill_Deductions(session.Working_Database(), firmID, month, shown));
}

bool frmAdvanceDeductions::SaveFields()
{
    Save_Deductions(session.Working_Database(), firmID, month, sprDeductions->Rows());
    return true; // Even with nothing deducted, or the proposals would come back in place of the zeros.
}

void frmAdvanceDeductions::Delete_Month()
{
    Delete_Deductions(session.Working_Database(), firmID, month);
}
