#pragma once

#include "advances/Deductions.h"
#include "advances/screens/MonthAmountsScreen.h"
#include "platform/ui/Grid.h"

/// The run that turns the instalments due into the receipts which the month's wages register deducts.
class frmAdvanceDeductions : public MonthAmountsScreen {
    Q_OBJECT
public:
    explicit frmAdvanceDeductions(Session& session);

private:
    bool Is_Stored() override;
    void ClearFields() override { sprDeductions->Set_Rows({}); }
    void FillFields() override;
    bool Confirm_Save() override { return prompts.Confirm_Twice("Save Advance Amount?"); }
    bool SaveFields() override;
    void Delete_Month() override;

    Grid<Deduction>* const sprDeductions;
};
