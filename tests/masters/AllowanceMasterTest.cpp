/*
 * Checks the allowances window from the outside: the tests click and type in its controls, then
 * compare what it shows with what the database holds. Messages are queued on prompts before the
 * click that raises them, so the order of the lines in a test matters. One test also opens the
 * user profile window, to see how two windows deal with an unfinished entry.
 */
#include "masters/AllowanceMaster.h"
#include "database/tables/EmployeeRegisters.h"
#include "database/tables/Wages.h"
#include "masters/screens/frmAllowances.h"
#include "shell/screens/frmUserProfile.h"
#include "support/ScreenTest.h"

#include <QMdiSubWindow>

class AllowanceMasterTest : public ScreenTest {
protected:
    // Gives back the ID of the new row, for the rows that refer to it.
    int Add(const QString& name)
    {
        return Save_Allowance(Db(), {.Name = name, .Type = "Amount", .Value = 50});
    }
};

TEST_F(AllowanceMasterTest, ChecksTheEntryAndKeepsItWhenTheSaveFails)
{
    Add("Washing");
    auto& form = Open<frmAllowances>();
    Click(form, "cmdNewSave");
    prompts.Expect("Allowances Name should not be Empty");
    Click(form, "cmdNewSave");
    // Matches Washing despite the capitals and blanks. The value is still missing, and that is
    // reported first; the name comes up once 2.5 is entered.
    Type(form, "txtName", " WASHING ");
    prompts.Expect("Allowances Invalid Value");
    Click(form, "cmdNewSave");
    Type(form, "txtValue", "2.5");
    prompts.Expect("Allowances Name already used");
    Click(form, "cmdNewSave");
    Type(form, "txtName", "Night Shift");
    prompts.Answer_Yes("Save Allowances Details?");
    Click(form, "cmdNewSave");
    EXPECT_EQ(Text_Of(form, "lblRecPosition"), "2/2");
    EXPECT_EQ(Load_Allowance(Db(), 2).Type, "Percentage");

    Click(form, "cmdEditCancel");
    Type(form, "txtValue", "7");
    // From here the update fails: the typed 7 has to stay in the box, and Cancel then reads back
    // the stored 2.5.
    Fail_On("Allowances", "UPDATE");
    prompts.Answer_Yes("Save Allowances Details?");
    prompts.Expect("Error in the method SaveFields()...");
    Click(form, "cmdNewSave");
    EXPECT_EQ(Text_Of(form, "txtValue"), "7.00");
    Click(form, "cmdEditCancel");
    EXPECT_EQ(Text_Of(form, "txtValue"), "2.50");
}

TEST_F(AllowanceMasterTest, DeletesWhatNobodyDrawsAndNeverReusesTheIDOfASavedMonth)
{
    employeeAllowanceTable.Insert(Db(), {.ID = 1, .EmployeeID = 1, .AllowanceID = Add("Washing")});
    // A wage row for Tea does not stop its deletion, as Washing's employee row does. Tea's ID 2 is
    // still in the wages, so the next allowance gets 3.
    wageAllowanceTable.Insert(Db(), {.AllowanceID = Add("Tea")});
    auto& form = Open<frmAllowances>();
    prompts.Expect("Last Allowances Details");
    Click(form, "cmdNext");
    prompts.Answer_Yes_Twice("Delete Allowances Details?");
    Click(form, "cmdDelete");
    EXPECT_EQ(Text_Of(form, "txtName"), "Washing");
    prompts.Expect("Allowance is in Use\r\nSo you can't delete");
    Click(form, "cmdDelete");

    EXPECT_EQ(Add("Cycle"), 3);
}

TEST_F(AllowanceMasterTest, ShowsWhatIsPickedFromTheList)
{
    Add("Cycle");
    Add("Washing");
    auto& form = Open<frmAllowances>();
    prompts.Expect_Modal("frmMasterList", [&](QWidget& list) {
        // Stands for the user's choice: the window reads this once the list is closed.
        session.glPickedAllowanceID = 1;
        list.close();
    });
    Click(form, "cmdList");
    EXPECT_EQ(Text_Of(form, "txtName"), "Cycle");
    EXPECT_EQ(Text_Of(form, "lblRecPosition"), "1/2");
}

// Each names the other window without a full stop; only the allowances bring it forward.
TEST_F(AllowanceMasterTest, TheBoxNamingAWindowThatWaitsForSaveOrCancel)
{
    const auto active = [this] { return workspace.activeSubWindow()->widget(); };
    auto& allowances = Open<frmAllowances>();
    Click(allowances, "cmdNewSave");
    prompts.Expect("Please Save or Cancel Changes in " + allowances.windowTitle());
    auto& users = Open<frmUserProfile>();
    EXPECT_EQ(active(), &users);
    Click(allowances, "cmdEditCancel");

    Click(users, "cmdNewSave");
    prompts.Expect("Please Save or Cancel Changes in " + users.windowTitle());
    Open<frmAllowances>();
    EXPECT_EQ(active(), &users);
}
