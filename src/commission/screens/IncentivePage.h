/*
 * Ties the generic import page to incentive rows: it supplies the loading, computing, saving and
 * totalling that ImportPage calls while showing, editing and deleting a month.
 */
#pragma once

#include "commission/CommissionRates.h"
#include "commission/IncentiveRows.h"
#include "commission/screens/ImportPage.h"

/// The month's bill, packing, processing and roasting incentives.
class IncentivePage : public ImportPage<IncentiveRow> {
public:
    IncentivePage(Session& session, const FirmMonth& month);

private:
    MonthRows<IncentiveRow> Read() override { return Load_Incentive_Rows(Db(), month); }
    void Compute(ImportWatch& watch) override;
    // Receives the rows without their total. ImportPage deletes a month by calling this with an
    // empty list.
    void Write(const Records& records) override { Save_Incentive_Rows(Db(), month, records); }
    std::optional<IncentiveRow> Total_Of(const Records& records) const override
    {
        // The result is only appended to the rows on display, and ImportPage leaves it out when
        // there are no rows.
        return Calculate_Bill_Totals(records);
    }

    void Fill_Inventory_Incentives(const DataSet& inventory, const CommissionRates& rates,
                                   ImportWatch& watch);
};
