#pragma once

#include "commission/CommissionRates.h"
#include "commission/screens/SettingsScreen.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/Grid.h"

/// A firm's six sets of bag-sale rates, and its rates of bill, processing, roasting and packing incentive.
class frmSettings_Commission : public SettingsScreen {
    Q_OBJECT
public:
    explicit frmSettings_Commission(Session& session);

private:
    /// The frame of the set with this number, 1 to 6.
    QGroupBox* Make_Set_Frame(int number);
    NumberBox* Make_Incentive_Box(const QString& name, Currency CommissionSet::*value);
    void Set_Incentive_Caption();
    void Fill_Units_From_Inventory();

    void FillFields() override;
    void Begin_Edit() override;
    void SaveFields() override;

    std::array<Bindings<CommissionSet>, rateSetCount> setBoxes;
    Bindings<CommissionSet> incentiveBoxes;
    QWidget* firstBox = nullptr;
    QRadioButton* const optKg = Named<QRadioButton>("optKg", "Kg");
    QRadioButton* const optAmount = Named<QRadioButton>("optAmount", "Amount");
    QLabel* const lblValue = Named<QLabel>("lblValue");
    Grid<PackingUnit>* const sprUnits;
};
