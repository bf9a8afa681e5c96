/*
 * Shows the month's incentive amounts in a grid, with their total below, and saves all the rows
 * together. Only the amount can be edited, and each edit brings the total up to date.
 */
#include "wages/screens/frmIncentive.h"

namespace {

// Position of the Amount column in Setup_Controls, counted from 0; Fill places the cursor there.
constexpr int amountColumn = 3;

Grid<IncentiveLine>* Setup_Controls()
{
    using C = GridColumn<IncentiveLine>;
    const std::vector columns{
        C::Number("Sl.", 600, &IncentiveLine::SlNo, {.decimals = 0}),
        C::Text("Name", 2800, &IncentiveLine::Name),
        C::Number("Absent", 800, &IncentiveLine::AbsentDays, {.decimals = 1, .padded = false}),
        C::Number("Amount", 1150, &IncentiveLine::Amount, {.maximum = 99'999}).Editable(),
    };
    return new Grid<IncentiveLine>("sprIncentive", columns);
}

QLabel* Make_Note()
{
    // The rates are plain text here, and nothing in this screen calculates with them.
    auto* note = new QLabel("NOTE: Rs. 75 for Complete present, Rs.40 for Half-Day leave.");
    Colour_Text(note, Qt::red);
    return note;
}

} // namespace

frmIncentive::frmIncentive(Session& session)
    : MonthInputScreen(session, "Incentive", "Do you want update Incentives? "),
      sprIncentive(Setup_Controls())
{
    sprIncentive->Set_Visible_Rows(14);
    lblTotalAmount->setAccessibleName("Total");
    Lay_Out(Column{Make_Note(), sprIncentive, Row{Stretch{}, lblTotalAmount}});
    connect(sprIncentive, &GridView::Cell_Edited, this, &frmIncentive::Show_Incentive_Total);
}

void frmIncentive::Fill(Database& db)
{
    sprIncentive->Set_Rows(Fill_Incentives(db, firmID, month));
    sprIncentive->Focus_Cell(0, amountColumn);
    // Shows the total of the loaded rows before the first edit.
    Show_Incentive_Total();
}

void frmIncentive::Show_Incentive_Total()
{
    // Added up anew from all the rows, so no running sum can drift from the grid.
    lblTotalAmount->Set_Value(Total_Of(sprIncentive->Rows()));
}

void frmIncentive::Save(Database& db)
{
    In_Routine("Incentive", "Save_Incentives",
               [&] { Save_Incentives(db, firmID, month, sprIncentive->Rows()); });
}
