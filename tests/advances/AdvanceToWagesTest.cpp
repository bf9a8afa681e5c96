/*
 * Follows one advance from its payment through the monthly deduction into the wages register and
 * the ledger, which must agree on the amount. The payment and the deduction are entered through
 * their windows, the wages are built by the functions beneath, and the ledger is read last. Each
 * step depends on what the earlier ones have stored in the database.
 */
#include "AdvancesTest.h"
#include "advances/screens/frmAdvanceDeductions.h"
#include "advances/screens/frmAdvanceDetails.h"
#include "advances/screens/frmAdvanceLedger.h"
#include "wages/NewRegister.h"
#include "wages/SavedMonth.h"

using AdvanceToWagesTest = AdvancesTest;

TEST_F(AdvanceToWagesTest, TheWagesAndTheLedgerAgreeOnWhatIsDeducted)
{
    const int anil = Add_Employee({.Name = "ANIL", .BasicPay = 9000, .GrossSalary = 9000});
    session.gsAdvanceType = advancePayments;
    auto& payments = Open<frmAdvanceDetails>();
    Select(payments, "cmbEmployeeName", "ANIL");
    Click(payments, "cmdNewSave");
    Type(payments, "dtpEntryDate", "05/06/2024");
    Type(payments, "txtAmount", "3000");
    Type(payments, "txtMonthlyDeduction", "750.75");
    prompts.Answer_Yes("Do you want save the Advance Details ? ");
    Click(payments, "cmdNewSave");

    auto& run = Open<frmAdvanceDeductions>();
    Click(run, "cmdNewEditSave");
    prompts.Answer_Yes_Twice("Save Advance Amount?");
    Click(run, "cmdNewEditSave");

    const WageMonth month = Load_Wage_Month(session, firm, june);
    Save_Month(Db(), month, Create_New_Register(Db(), month), Clear_Month_Details(clock.Today()));
    const WageRow wages = wagesRegisterTable.Select(Db(), "WHERE EmployeeID = ?", {anil}).at(0);
    // The instalment of 750.75 is cut to whole rupees, so 9000 - 750 leaves 8250 to pay.
    EXPECT_EQ(wages.Advance, 750);
    EXPECT_EQ(wages.NetPay, 8250);

    auto& ledger = Open<frmAdvanceLedger>();
    Select(ledger, "cboEmployeeName", "ANIL");
    Click(ledger, "cmdShow");
    EXPECT_THAT(Column_Of(ledger, "sprLedger", 0), ElementsAre("05-06-2024.", "01-07-2024."));
    EXPECT_THAT(Column_Of(ledger, "sprLedger", 2), ElementsAre("-", "750.00"));
    // 3000 less the 750 deducted.
    EXPECT_EQ(Text_Of(ledger, "lblFinalBalance"), "2250.00");
}
