#pragma once

#include "platform/ui/Grid.h"
#include "reports/periodic/screens/EnquiryScreen.h"

/// A firm's saved months with what it contributed to ESI and to each provident-fund account.
class frmEmployerContributionInfo : public EnquiryScreen {
    Q_OBJECT
public:
    explicit frmEmployerContributionInfo(Session& session);

private:
    [[nodiscard]] static List<MonthlyRecord>* Setup_List_Columns();
    /// A box that shows the total of a column from now on.
    [[nodiscard]] ValueLabel* Total_Of(Currency MonthlyRecord::*column, const QString& name);

    void Load() override;
    void Show_Range(EnquiryRange range) override { Fill_Monthly_List(range); }
    void Show_All() override { Fill_Monthly_List({}); }

    void Fill_Monthly_List(EnquiryRange range);
    void Calculate_Totals();
    void Clear_Totals();

    struct AmountTotal {
        Currency MonthlyRecord::*column;
        ValueLabel* box;
    };
    std::vector<AmountTotal> amountTotals;
    ValueLabel* const lblTotalEmployees = Total_Box("lblTotalEmployees");
    List<MonthlyRecord>* const lvwMonthlyRecords = Setup_List_Columns();
};
