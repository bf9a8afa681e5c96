/*
 * Tests how a month's deductions from advances are proposed, corrected in the grid, saved as
 * receipts and deleted. The proposals are checked directly, the rest through the window and the
 * entries it leaves in the database. Saving a month again replaces the receipts of its earlier
 * save.
 */
#include "AdvancesTest.h"
#include "advances/screens/frmAdvanceDeductions.h"

class DeductionTest : public AdvancesTest {
protected:
    enum GridColumns { Name, Paid, Received, Balance, Demand, Amount, Remaining };

    std::vector<Deduction> Proposals()
    {
        return Fill_Deductions(Db(), firm, june, DeductionAmounts::Proposed);
    }
    void Save(QWidget& form)
    {
        prompts.Answer_Yes_Twice("Save Advance Amount?");
        Click(form, "cmdNewEditSave");
    }
};

TEST(DeductionProposal, IsWholeRupeesBetweenNothingAndTheBalance)
{
    // The smaller of instalment and balance counts, cut to whole rupees: 99.99 gives 99. A balance
    // below zero gives 0 and not a negative deduction.
    EXPECT_EQ(Propose_Deduction(250.75_rs, 1000), 250);
    EXPECT_EQ(Propose_Deduction(500, 99.99_rs), 99);
    EXPECT_EQ(Propose_Deduction(500, -40), 0);
}

TEST_F(DeductionTest, AsksForTheInstalmentOfTheLatestPaymentBeforeTheMonthsLastDay)
{
    // On the same day the later time wins, so 15:00 beats 09:00 although that was entered
    // afterwards. Of the two at 15:00 the one entered last wins, with 200. The payment on 30 June
    // counts neither for the instalment nor in the 4000 paid.
    Pay(ravi, {2024, 6, 29}, 1000, 100, "15:00:00");
    Pay(ravi, {2024, 6, 29}, 1000, 200, "15:00:00");
    Pay(ravi, {2024, 6, 29}, 1000, 300, "09:00:00");
    Pay(ravi, {2024, 6, 30}, 1000, 400);
    Pay(ravi, {2024, 5, 10}, 1000, 50); // Typed last, but the earliest.
    Pay(meena, {2024, 4, 2}, 500, 100);
    // Paid back in full, so Meena gets no row.
    Receive(meena, {2024, 5, 2}, 500);
    Add_Firm("OTHER");
    Pay(Add_Employee({.Name = "STRANGER"}), june, 500, 100);

    const auto rows = Proposals();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].paid, 4000);
    EXPECT_EQ(rows[0].amount, 200);
}

TEST_F(DeductionTest, ARepaymentTypedOnTheFirstDayIsNotDeductedAgain)
{
    Pay(ravi, {2024, 5, 10}, 1000, 400);
    Receive(ravi, june, 900);
    Pay(meena, {2024, 5, 10}, 100, 100);
    // Overpaid by 50: the row stays, with nothing to deduct.
    Receive(meena, june, 150);

    const auto rows = Proposals();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].amount, 100);
    EXPECT_EQ(rows[1].amount, 0);
    EXPECT_EQ(rows[1].Remaining(), -50);
}

TEST_F(DeductionTest, SavesReplacesAndDeletesOnlyItsOwnReceipts)
{
    Pay(ravi, june, 1000, 400);
    Pay(meena, {2024, 5, 10}, 300, 500);
    auto& form = Open<frmAdvanceDeductions>();
    EXPECT_EQ(Text_Of(form, "lblMonthYear"), "June-2024");
    EXPECT_THAT(Column_Of(form, "sprDeductions", Name), IsEmpty());
    Click(form, "cmdNewEditSave");
    EXPECT_THAT(Column_Of(form, "sprDeductions", Amount), ElementsAre("400", "300"));
    Save(form);

    Click(form, "cmdNewEditSave");
    Type_Cell(form, "sprDeductions", 0, Amount, "2500"); // The last digit would pass the balance.
    Type_Cell(form, "sprDeductions", 1, Amount, "0");
    EXPECT_THAT(Column_Of(form, "sprDeductions", Remaining), ElementsAre("750", "300"));
    Save(form);
    // The month's own receipts are not counted as received, or its saved deductions would lower
    // the balance they are taken from.
    EXPECT_THAT(Column_Of(form, "sprDeductions", Received), ElementsAre("0", "0"));
    EXPECT_THAT(Column_Of(form, "sprDeductions", Amount), ElementsAre("250", "0"));
    // Two payments and the receipt of 250 remain; the zero stores none, and the receipts of 400
    // and 300 are gone.
    EXPECT_EQ(advanceTable.Select(Db()).size(), 3U);

    prompts.Answer_Yes_Twice("Do you want to Delete?");
    Click(form, "cmdDeleteCancel");
    EXPECT_EQ(Text_Of(form, "cmdNewEditSave"), "&New");
    EXPECT_EQ(Get_Employee_Advnace_Balance(Db(), ravi), 1000);
}

TEST_F(DeductionTest, AFailedSaveKeepsTheSavedMonthAndWhatWasTyped)
{
    Pay(ravi, june, 1000, 400);
    Save_Deductions(Db(), firm, june, Proposals());
    auto& form = Open<frmAdvanceDeductions>();
    Click(form, "cmdNewEditSave");
    Type_Cell(form, "sprDeductions", 0, Amount, "50");
    // Set after the first save, which must succeed.
    Fail_On("AdvanceDetails");
    prompts.Answer_Yes_Twice("Save Advance Amount?");
    prompts.Expect("Advance Deductions: Error in SaveFields()...");
    Click(form, "cmdNewEditSave");
    EXPECT_THAT(Column_Of(form, "sprDeductions", Amount), ElementsAre("50"));

    // Cancelling brings back the stored 400.
    Click(form, "cmdDeleteCancel");
    EXPECT_THAT(Column_Of(form, "sprDeductions", Amount), ElementsAre("400"));
}
