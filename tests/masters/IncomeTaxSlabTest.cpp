/*
 * Checks the grid in which income-tax slabs are typed, from the first cell to the stored rows.
 * cmdEditSave opens the grid for editing and, clicked again, checks the rows and saves them after
 * a question that is answered twice. Refused or failed saves must leave both the database and the
 * typed cells as they were.
 */
#include "masters/IncomeTaxSlabs.h"
#include "masters/screens/frmSettings_IncomeTax_Slab.h"
#include "support/ScreenTest.h"

class IncomeTaxSlabTest : public ScreenTest {
protected:
    const QString question = "Save Settings: Income-Tax Slab?";
};

TEST_F(IncomeTaxSlabTest, SavesTheTypedRowsAndShowsTheHighestFloorFirst)
{
    auto& form = Open<frmSettings_IncomeTax_Slab>();
    Click(form, "cmdEditSave");
    Type_Cell(form, "sprSlab", 0, 0, "250000");
    Type_Cell(form, "sprSlab", 0, 1, "12.5");
    Click_Cell(form, "sprSlab", 0, 3);
    Type_Cell(form, "sprSlab", 1, 0, "500000");
    Type_Cell(form, "sprSlab", 1, 1, "13.5");
    prompts.Answer_Yes_Twice(question);
    Click(form, "cmdEditSave");

    EXPECT_THAT(Column_Of(form, "sprSlab", 0), ElementsAre("500000.00", "250000.00"));
    const auto slabs = Load_Slabs(Db());
    ASSERT_EQ(slabs.size(), 2U);
    // Halves go to the even number: 13.5 becomes 14 and 12.5 becomes 12.
    EXPECT_EQ(slabs[0].DeductionPercentage, 14);
    EXPECT_EQ(slabs[1].DeductionPercentage, 12);
    EXPECT_TRUE(slabs[1].Is_Female);
}

TEST_F(IncomeTaxSlabTest, RefusesHalfARowAndClosingWhileEditing)
{
    auto& form = Open<frmSettings_IncomeTax_Slab>();
    Click(form, "cmdEditSave");
    Type_Cell(form, "sprSlab", 0, 1, "10");
    prompts.Expect("Invalid Gross Salary.");
    Click(form, "cmdEditSave");
    EXPECT_EQ(Focused(form), "sprSlab");

    // The next refusal is about the deduction, so this click has to take away the 10 typed before;
    // with it, a salary of 1000 would complete the row.
    Click_Cell(form, "sprSlab", 0, 5);
    Type_Cell(form, "sprSlab", 0, 0, "1000");
    prompts.Expect("Invalid Deduction.");
    Click(form, "cmdEditSave");

    prompts.Expect("Save or Cancel the Entry.");
    EXPECT_FALSE(form.close());
    // The first Escape drops the edit and its rows, the second closes the form.
    Press(form, Qt::Key_Escape);
    EXPECT_THAT(Column_Of(form, "sprSlab", 0), IsEmpty());
    Press(form, Qt::Key_Escape);
    EXPECT_THAT(workspace.Forms(), IsEmpty());
}

TEST_F(IncomeTaxSlabTest, AFailedSaveKeepsTheStoredRowsAndWhatWasTyped)
{
    slabTable.Insert(Db(), {.GrossSalary = 100'000, .DeductionPercentage = 5});
    auto& form = Open<frmSettings_IncomeTax_Slab>();
    Click(form, "cmdEditSave");
    Type_Cell(form, "sprSlab", 0, 0, "200000");
    Fail_On("Settings_IncomeTax_Slab");
    prompts.Answer_Yes_Twice(question);
    prompts.Expect(
        "Settings: Income-Tax Slab: Error in SaveFields().\r\nDescription: disk full(19)Query: INSERT...");
    Click(form, "cmdEditSave");

    // The stored slab must outlast the failed INSERT, and the form must stay in editing with
    // 200000 still in its cell, ready for another try.
    EXPECT_EQ(Load_Slabs(Db()).at(0).GrossSalary, 100'000);
    EXPECT_EQ(Text_Of(form, "cmdEditSave"), "&Save");
    EXPECT_EQ(Column_Of(form, "sprSlab", 0).first(), "200000.00");
}
