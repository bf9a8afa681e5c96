/*
 * Declares a monthly input screen that fills a grid with incentive lines, keeps their total in
 * step with each edit and saves them together.
 */
#pragma once

#include "platform/ui/Grid.h"
#include "wages/Incentives.h"
#include "wages/screens/MonthInputScreen.h"

/// A month's attendance incentives, proposed from its absent days.
class frmIncentive : public MonthInputScreen {
    Q_OBJECT
public:
    explicit frmIncentive(Session& session);

private:
    void Fill(Database& db) override;
    void Save(Database& db) override;
    void Show_Incentive_Total();

    Grid<IncentiveLine>* const sprIncentive;
    AmountLabel* const lblTotalAmount = new AmountLabel("lblTotalAmount");
};
