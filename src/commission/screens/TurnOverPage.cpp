/*
 * Computes turnover commission from each billing data set and sets up the grid columns for it.
 * Compute reads the data sets and the firm's terms once, then passes the rows from set to set
 * through ImportPage's Apply.
 */
#include "commission/screens/TurnOverPage.h"

namespace {

using C = GridColumn<TurnOverRow>;

// Affects only how the figure is displayed: a row with ID 0, which ImportPage also makes bold,
// gets 2 decimals, and a row with ID 7 gets none.
void Decimals_In_Total_Only(const TurnOverRow& row, CellStyle& style)
{
    style.number.decimals = row.ID == 0 ? 2 : 0;
}

} // namespace

TurnOverPage::TurnOverPage(Session& session, const FirmMonth& month)
    : ImportPage(session, month,
                 {.suffix = "TurnOver",
                  .frame = "Frame1",
                  .title = "Tarn-Ulko",
                  .fillRoutine = "FillFields_TurnOver",
                  .saveRoutine = "SaveFields_TurnOver_Commission"},
                 {C::Text("Type", 1500, &TurnOverRow::type),
                  C::Number("Net Sales Amt/Qty.", 1500, &TurnOverRow::sales).Styled(Decimals_In_Total_Only),
                  C::Number("Commission", 1500, &TurnOverRow::commission)})
{
}

void TurnOverPage::Compute(ImportWatch& watch)
{
    const DataSets sets = Data_Sets();
    const TurnOverTerms terms = Load_TurnOver_Terms(Db(), month.firmID);
    // Each set adds to the result of the one before; a set that fails leaves the rows unchanged
    // and the next still runs.
    for (const DataSet& billing : sets.billing)
        Apply("Fill_Bill_TurnOver_Commission", Fill_Bill_TurnOver_Commission, terms, billing, watch);
}
