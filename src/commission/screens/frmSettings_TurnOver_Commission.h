#pragma once

#include "commission/screens/SettingsScreen.h"
#include "database/tables/CommissionSettings.h"
#include "platform/ui/Grid.h"

/// The slabs of the turnover commission, on the sales amount and on the kilograms sold.
class frmSettings_TurnOver_Commission : public SettingsScreen {
    Q_OBJECT
public:
    explicit frmSettings_TurnOver_Commission(Session& session);

private:
    bool Validate_Slab_Grid(Grid<TurnOverSlab>& grid);

    void FillFields() override;
    void Begin_Edit() override;
    bool ValidateFields() override;
    void SaveFields() override;

    Grid<TurnOverSlab>* const sprAmount;
    Grid<TurnOverSlab>* const sprQuantity;
};
