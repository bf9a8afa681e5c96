/*
 * Keeps a month's bonuses in a grid, one row for each employee, with one cheque for the whole
 * month. The base class handles the month and calls the overrides here to look up, clear, fill,
 * save and delete it. The total is worked out from the grid rows whenever it is needed, for the
 * label after an edit and for the checks on saving. ValidateFields tidies the cheque number in its
 * text box and SaveFields stores that text as it stands, so validation has to come first.
 */
#include "advances/screens/frmBonusRegister.h"

#include "platform/ui/Layout.h"

namespace {

// Counts from 0 in the column list of Setup_Controls, where 0 is the name. It must change if the
// columns are reordered.
constexpr int bonusColumn = 1;

Grid<EmployeeBonus>* Setup_Controls()
{
    using C = GridColumn<EmployeeBonus>;
    const std::vector columns{
        C::Text("Name", 3000, &EmployeeBonus::name),
        C::Number("Bonus Amount", 1200, &EmployeeBonus::amount, {.decimals = 0, .maximum = 99'999})
            .Editable(),
    };
    return new Grid<EmployeeBonus>("sprBonus", columns);
}

} // namespace

frmBonusRegister::frmBonusRegister(Session& session)
    : MonthAmountsScreen(session, "Bonus Register"), sprBonus(Setup_Controls())
{
    const Column content{
        Expand{sprBonus},
        Row{Stretch{}, "Total Amount:", lblTotalAmount},
        Form{{"Cheque No.:", txtBankStatement_ChequeNo}, {"Cheque Date:", dtpBankStatement_ChequeDate}},
    };
    Lay_Out(content, sprBonus, bonusColumn);
    state.Enable_While_Editing({txtBankStatement_ChequeNo, dtpBankStatement_ChequeDate});
    connect(sprBonus, &GridView::Cell_Edited, this, &frmBonusRegister::Show_Bonus_Total);
}

bool frmBonusRegister::Is_Stored()
{
    // The month's header record decides this, not the bonus rows.
    return Load_Bonus_Month(session.Working_Database(), firmID, month).has_value();
}

void frmBonusRegister::ClearFields()
{
    sprBonus->Set_Rows({});
    lblTotalAmount->clear();
    txtBankStatement_ChequeNo->clear();
    dtpBankStatement_ChequeDate->Set_Date(session.clock.Today());
}

void frmBonusRegister::FillFields()
{
    // Without a header the grid is still filled, but the cheque fields and the total keep what
    // they held, so they are blank only if ClearFields ran before.
    const std::optional<BonusMonth> header = Load_Bonus_Month(session.Working_Database(), firmID, month);
    sprBonus->Set_Rows(Load_Bonuses(session.Working_Database(), firmID, month));
    if (!header)
        return;
    txtBankStatement_ChequeNo->setText(header->BankStatement_ChequeNo);
    dtpBankStatement_ChequeDate->Set_Date(header->BankStatement_ChequeDate);
    // Shows the total stored with the month; the first edit replaces it by one added up from the
    // rows.
    lblTotalAmount->Set_Value(header->TotalAmount);
}

void frmBonusRegister::Show_Bonus_Total()
{
    lblTotalAmount->Set_Value(Total());
}

bool frmBonusRegister::ValidateFields()
{
    // A cheque is needed only when there is something to pay. With a total of 0 a typed number is
    // wiped and the entry accepted; with a total of 500 a number made of spaces is trimmed to
    // nothing and refused.
    const bool needsCheque = Total() > 0;
    txtBankStatement_ChequeNo->setText(needsCheque ? txtBankStatement_ChequeNo->Trimmed() : QString());
    if (needsCheque && txtBankStatement_ChequeNo->text().isEmpty())
        return Refuse("Cheque No. should not be empty.", txtBankStatement_ChequeNo);
    return true;
}

bool frmBonusRegister::SaveFields()
{
    const BonusMonth header{.FirmID = firmID,
                            .EntryDate = month,
                            .BankStatement_ChequeNo = txtBankStatement_ChequeNo->text(),
                            .BankStatement_ChequeDate = dtpBankStatement_ChequeDate->Date()};
    Save_Bonuses(session.Working_Database(), header, sprBonus->Rows());
    // Tells whether the month has a bonus to pay, not whether the save worked: a month of zeros
    // returns false after Save_Bonuses has run.
    return Total() > 0;
}

void frmBonusRegister::Delete_Month()
{
    Delete_Bonuses(session.Working_Database(), firmID, month);
}
