#pragma once

#include "masters/PayPreview.h"
#include "masters/screens/EmployeeSection.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"

class Client;

/// The pay structure, the deductions, the two bank accounts and the allowances.
class EmployeeSalaryPage : public EmployeeSection {
    Q_OBJECT
public:
    EmployeeSalaryPage(const Client& client, EditState& state);

    void FillFields(const EmployeeRecord& record) override;
    void Read_Into(EmployeeRecord& record) const override;
    /// Leaves the allowances, which a new employee mostly shares with the one before.
    void ClearFields() override;
    /// Corrects the entries before they are checked.
    void Tidy();
    void Show_Preview(const PayPreview& preview);

    Grid<AllowanceChoice>* const sprAllowance;

signals:
    /// The user has changed something that enters the gross salary.
    void Pay_Edited();

private:
    template <class Number>
    NumberBox* Amount(const char* name, Number Employee::*member, const NumberFormat& format = {});
    NumberBox* Earning(NumberBox* box);
    [[nodiscard]] LayoutItem Earnings();
    [[nodiscard]] LayoutItem Deductions();
    [[nodiscard]] LayoutItem Bank_Account(QRadioButton* option, const QString& suffix,
                                          const std::array<QString Employee::*, 4>& members);
    void Show_Pay(const Employee& employee);

    Bindings<Employee> bindings;
    PayPreview pay; ///< As stored, until the user changes the pay.
    std::vector<NumberBox*> amounts;
    std::vector<TextBox*> bankBoxes;

    NumberBox* const txtTravelling_Allowance;
    NumberBox* const txtFood_Allowance;
    NumberBox* const txtInsurance_Amount;
    NumberBox* const txtIncomeTax;
    QLabel* const lblTravelling_Allowance = Named<QLabel>("lblTravelling_Allowance", "Travelling Allowance:");
    QLabel* const lblFood_Allowance = Named<QLabel>("lblFood_Allowance", "Food Allowance:");
    QLabel* const lblInsurance_Amount = Named<QLabel>("lblInsurance_Amount", "Insurance:");
    QLabel* const lblTurnOver_Allowance_Type =
        Named<QLabel>("lblTurnOver_Allowance_Type", "TurnOver Allowance Type");
    AmountLabel* const lblDA_Amount = new AmountLabel("lblDA_Amount");
    AmountLabel* const lblHRA_Amount = new AmountLabel("lblHRA_Amount");
    AmountLabel* const lblGrossSalary = new AmountLabel("lblGrossSalary");
    ComboBox* const cboTurnOver_Allowance_Type =
        new ComboBox("cboTurnOver_Allowance_Type", {"[None]", "Amount", "Quantity"});
    QRadioButton* const optActivebankAccountSetNo1 =
        Named<QRadioButton>("optActivebankAccountSetNo1", "Bank Account-1");
    QRadioButton* const optActivebankAccountSetNo2 =
        Named<QRadioButton>("optActivebankAccountSetNo2", "Bank Account-2");
};
