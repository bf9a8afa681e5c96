/*
 * Declares the monthly bonus screen, which supplies the month-specific steps that its base class
 * asks for and adds a cheque number, a cheque date and a total.
 */
#pragma once

#include "advances/Bonus.h"
#include "advances/screens/MonthAmountsScreen.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Grid.h"

/// The bonus typed for each employee in a month, and the cheque that pays the total.
class frmBonusRegister : public MonthAmountsScreen {
    Q_OBJECT
public:
    explicit frmBonusRegister(Session& session);

private:
    bool Is_Stored() override;
    void ClearFields() override;
    void FillFields() override;
    // Validation comes first, so that a refused entry never reaches the question.
    bool Confirm_Save() override { return ValidateFields() && prompts.Confirm("Save Bonus Amount?"); }
    bool SaveFields() override;
    void Delete_Month() override;

    // Added up from the grid on every call, so there is no second copy to keep in step.
    [[nodiscard]] Currency Total() const { return Total_Bonus(sprBonus->Rows()); }
    void Show_Bonus_Total();
    bool ValidateFields();

    Grid<EmployeeBonus>* const sprBonus;
    TextBox* const txtBankStatement_ChequeNo = new TextBox("txtBankStatement_ChequeNo", 25);
    DateBox* const dtpBankStatement_ChequeDate = new DateBox("dtpBankStatement_ChequeDate");
    AmountLabel* const lblTotalAmount = new AmountLabel("lblTotalAmount", 0);
};
