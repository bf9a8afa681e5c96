/*
 * Computes a month's incentives from the billing and inventory data files and shows them in the
 * grid that ImportPage builds. Compute runs when a new entry is begun; each computation goes
 * through Apply, which hands it the rows left by the one before and keeps its result. The order is
 * the billing sets first, then packing, processing and roasting.
 */
#include "commission/screens/IncentivePage.h"

#include "commission/BillIncentive.h"
#include "commission/InventoryIncentives.h"

#include <QFile>

namespace {

using C = GridColumn<IncentiveRow>;

} // namespace

IncentivePage::IncentivePage(Session& session, const FirmMonth& month)
    : ImportPage(session, month,
                 {.suffix = "Bill",
                  .frame = "fraBill_Inventory",
                  .title = "Tarn-Ulko && Inventory",
                  .fillRoutine = "FillFields_Bill_Inventory",
                  .saveRoutine = "SaveFields_Commission_Bill"},
                 {C::Number("Bill Commission", 1200, &IncentiveRow::bill),
                  C::Number("Packing Commission", 1200, &IncentiveRow::packing),
                  C::Number("Processing Commission", 1200, &IncentiveRow::processing),
                  C::Number("Roasting Commission", 1200, &IncentiveRow::roasting),
                  C::Number("Total Commission", 1350, &IncentiveRow::Total)})
{
}

void IncentivePage::Compute(ImportWatch& watch)
{
    // A throw from either of these two loads leaves Compute before edit mode is set, so the page
    // stays in its view state.
    const DataSets sets = Data_Sets();
    const CommissionRates rates = Load_Commission_Rates(Db(), month.firmID);
    // The rows build up over the sets: the second set's computation starts from the first one's
    // result. A set that fails leaves the rows as they were, and the loop goes on.
    for (const DataSet& billing : sets.billing)
        Apply("Fill_Bill_SalesPerson_Incentive", Fill_Bill_SalesPerson_Incentive, rates.Incentives(), billing,
              watch);
    Fill_Inventory_Incentives(sets.inventory, rates, watch);
}

void IncentivePage::Fill_Inventory_Incentives(const DataSet& inventory, const CommissionRates& rates,
                                              ImportWatch& watch)
{
    // No inventory year file is named in the settings, so the inventory part is passed over
    // without a message.
    if (inventory.year.isEmpty())
        return;
    const auto isFound = [this](const QString& path, const char* complaint) {
        const bool found = QFile::exists(path);
        if (!found)
            session.prompts.Error(complaint);
        return found;
    };
    // Asked afresh before each computation, so one missing year file brings up its error box for
    // packing and again for processing.
    const auto hasYear = [&] { return isFound(inventory.year, "Inventory Year Data file not found."); };
    const CommissionSet values = rates.Incentives();

    if (hasYear())
        Apply("Fill_Packing_Incentive", Fill_Packing_Incentive, rates.units, inventory, watch);
    if (hasYear())
        Apply("Fill_Processing_Incentive", Fill_Processing_Incentive, values.Processing_Incentive_Value,
              inventory, watch);
    // The checks run left to right: only when both files are named is the general file looked for,
    // and only when that exists is the year file.
    if (inventory.Has_Both_Files() && isFound(inventory.general, "Inventory General Data file not found.") &&
        hasYear())
        Apply("Fill_RoastingLog_Incentive", Fill_RoastingLog_Incentive, values.RoastingLog_Incentive_Value,
              inventory, watch);
}
