#pragma once

#include "commission/CommissionRates.h"
#include "commission/Incentives.h"
#include "commission/screens/ImportPage.h"

/// The month's bill, packing, processing and roasting incentives.
class IncentivePage : public ImportPage<IncentiveRow> {
public:
    IncentivePage(Session& session, const FirmMonth& month);

private:
    MonthRows<IncentiveRow> Read() override { return Load_Incentives(Db(), month); }
    void Compute() override;
    void Write(const Records& records) override { Save_Incentives(Db(), month, records); }
    std::optional<IncentiveRow> Total_Of(const Records& records) const override
    {
        return Calculate_Bill_Totals(records);
    }

    void Fill_Inventory_Incentives(const DataSet& inventory, const CommissionRates& rates);
};
