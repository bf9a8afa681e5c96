/*
 * Tests the monthly bonus register: which employees it lists, what it stores, and how a month is
 * replaced, emptied or deleted. Store writes a month straight to the database as a starting point,
 * while Save presses the window's button and confirms. A month consists of a header with the total
 * and the cheque, and a detail row for each bonus above zero.
 */
#include "AdvancesTest.h"
#include "advances/screens/frmBonusRegister.h"

class BonusTest : public AdvancesTest {
protected:
    void Store(const std::vector<EmployeeBonus>& bonuses)
    {
        Save_Bonuses(Db(),
                     {.FirmID = firm,
                      .EntryDate = june,
                      .BankStatement_ChequeNo = "1",
                      .BankStatement_ChequeDate = june},
                     bonuses);
    }
    void Save(QWidget& form)
    {
        prompts.Answer_Yes("Save Bonus Amount?");
        Click(form, "cmdNewEditSave");
    }
};

TEST_F(BonusTest, SavesTheAmountsAboveZeroWithTheirChequeAndDeletesThemAgain)
{
    // Whoever left on 31 May is not listed for June, but whoever left on 1 June still is.
    Add_Employee({.Name = "LEFT IN MAY", .DOR = june.addDays(-1)});
    Add_Employee({.Name = "LEFT IN JUNE", .DOR = june});
    auto& form = Open<frmBonusRegister>();
    Click(form, "cmdNewEditSave");
    EXPECT_THAT(Column_Of(form, "sprBonus", 0), ElementsAre("RAVI D'SOUZA", "MEENA", "LEFT IN JUNE"));
    Type_Cell(form, "sprBonus", 0, 1, "1500");
    Type_Cell(form, "sprBonus", 2, 1, "700");
    EXPECT_EQ(Text_Of(form, "lblTotalAmount"), "2200");
    // The cheque number is checked before the question whether to save, so no answer to that is
    // prepared here.
    prompts.Expect("Cheque No. should not be empty.");
    Click(form, "cmdNewEditSave");
    Type(form, "txtBankStatement_ChequeNo", " A'17 ");
    Save(form);

    const BonusMonth header = bonusTable.Select(Db()).at(0);
    EXPECT_EQ(header.TotalAmount, 2200);
    EXPECT_EQ(header.BankStatement_ChequeNo, "A'17");
    EXPECT_EQ(header.BankStatement_ChequeDate, clock.Today());
    // Meena's zero gets no row, so three listed employees leave two.
    EXPECT_EQ(Get_RecordsCount(Db(), "BonusRegister_Details", "BonusRegisterID = ?", {header.ID}), 2);

    prompts.Answer_Yes_Twice("Do you want to Delete?");
    Click(form, "cmdDeleteCancel");
    EXPECT_THAT(bonusTable.Select(Db()), IsEmpty());
    EXPECT_THAT(bonusDetailTable.Select(Db()), IsEmpty());
}

TEST_F(BonusTest, SavingAgainKeepsTheBonusOfSomeoneWhoHasLeft)
{
    // This employee left before June but has a stored bonus, so the row stays, and 100 + 0 + 900
    // make 1000.
    Store({{.employeeID = Add_Employee({.Name = "GONE", .DOR = june.addDays(-1)}), .amount = 900}});
    auto& form = Open<frmBonusRegister>();
    Click(form, "cmdNewEditSave");
    Type_Cell(form, "sprBonus", 0, 1, "100");
    Save(form);
    EXPECT_THAT(Column_Of(form, "sprBonus", 1), ElementsAre("100", "0", "900"));
    EXPECT_EQ(Text_Of(form, "lblTotalAmount"), "1000");
}

TEST_F(BonusTest, AMonthOfZerosIsNewAgainAndCancelLeavesNothingOfAnEntry)
{
    Store({{.employeeID = ravi, .amount = 900}});
    auto& form = Open<frmBonusRegister>();
    Click(form, "cmdNewEditSave");
    // This was the month's only bonus, so saving a zero removes the header too.
    Type_Cell(form, "sprBonus", 0, 1, "0");
    Save(form);
    EXPECT_THAT(bonusTable.Select(Db()), IsEmpty());
    EXPECT_EQ(Text_Of(form, "cmdNewEditSave"), "&New");

    Click(form, "cmdNewEditSave");
    Type_Cell(form, "sprBonus", 0, 1, "5");
    Type(form, "txtBankStatement_ChequeNo", "77");
    Click(form, "cmdDeleteCancel");
    EXPECT_EQ(Text_Of(form, "lblTotalAmount"), "");
    EXPECT_EQ(Text_Of(form, "txtBankStatement_ChequeNo"), "");
}

TEST_F(BonusTest, AFailedSaveLeavesTheMonthAsItWas)
{
    Store({{.employeeID = ravi, .amount = 900}});
    // The failure strikes the detail rows, so the header's old total of 900 shows that the whole
    // save was undone.
    Fail_On("BonusRegister_Details");
    EXPECT_THROW(Store({{.employeeID = meena, .amount = 5}}), Failure);
    EXPECT_EQ(bonusTable.Select(Db()).at(0).TotalAmount, 900);
    EXPECT_EQ(bonusDetailTable.Select(Db()).at(0).EmployeeID, ravi);
}
