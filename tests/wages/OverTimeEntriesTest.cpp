/*
 * Drives the over-time window through its buttons, fields and list, then compares the list and the
 * OverTime table with what was done. Each test gets a new fixture, so the firm exists before the
 * test body runs and the expected entry IDs count from 1.
 */
#include "support/ScreenTest.h"
#include "wages/screens/frmOverTime.h"

class OverTimeEntriesTest : public ScreenTest {
protected:
    void Add(int employeeID, QDate date, Currency amount)
    {
        Save_OverTime(Db(), {.FirmID = firm, .EntryDate = date, .EmployeeID = employeeID, .Amount = amount});
    }

    void Save(QWidget& form)
    {
        prompts.Answer_Yes("Save Over Time?");
        Click(form, "cmdNewSave");
    }

    const int firm = Add_Firm();
};

TEST_F(OverTimeEntriesTest, AnybodyAddsAnEntryWithItsWholeRemarks)
{
    session.gbAdministrator = false;
    auto& form = Open<frmOverTime>();
    // The same button starts an entry on one click and saves it on the next, so the refusal is
    // expected just before the second click.
    Click(form, "cmdNewSave");
    prompts.Expect("Select Employee.");
    Click(form, "cmdNewSave");
    Click(form, "cmdEditCancel");

    Add_Employee({.Name = "Asha"});
    Click(form, "cmdNewSave");
    prompts.Expect("Invalid Amount.");
    Click(form, "cmdNewSave");
    Type(form, "txtAmount", "350");
    // Apostrophes would break SQL text joined by hand, and the length would show up any cutting.
    Type(form, "txtRemarks", QString(240, u'\''));
    Press(form, Qt::Key_Return);
    Press(form, Qt::Key_Return);
    EXPECT_EQ(Focused(form), "cmdNewSave");
    Save(form);

    EXPECT_THAT(Column_Of(form, "sprList", 0), ElementsAre("15-07-2024"));
    EXPECT_EQ(Load_OverTime(Db(), 1).Remarks, QString(240, u'\''));
    Click_Cell(form, "sprList", 0, 0);
    EXPECT_EQ(Text_Of(form, "txtAmount"), "350");
    EXPECT_FALSE(Find(form, "cmdEditCancel").isEnabled());
    EXPECT_FALSE(Find(form, "cmdDelete").isEnabled());
}

TEST_F(OverTimeEntriesTest, AnEditKeepsItsEmployeeAmongNamesakesAndItsPlaceInTheList)
{
    Add_Employee({.Name = "Ravi"});
    const int namesake = Add_Employee({.Name = "Ravi"});
    // Leaves on 10 July, so moving the entry to 1 August tests that a leaver is not swapped for a
    // namesake.
    const int leaver = Add_Employee({.Name = "Ravi", .DOR = QDate(2024, 7, 10)});
    Add(namesake, {2024, 7, 2}, 100);
    Add(leaver, {2024, 7, 3}, 200);
    auto& form = Open<frmOverTime>();
    for (const int row : {0, 1}) {
        Click_Cell(form, "sprList", row, 0);
        Click(form, "cmdEditCancel");
        Type(form, "dtpEntryDate", "01/08/2024");
        Save(form);
    }
    EXPECT_THAT(Db().Values<int>("SELECT EmployeeID FROM OverTime"), ElementsAre(namesake, leaver));
    // Both rows stay listed although 1 August lies past the period the window opens with.
    EXPECT_THAT(Column_Of(form, "sprList", 0), ElementsAre("01-08-2024", "01-08-2024"));

    Click_Cell(form, "sprList", 0, 0);
    prompts.Answer_Yes_Twice("Delete Over Time?");
    Click(form, "cmdDelete");
    EXPECT_THAT(Db().Values<int>("SELECT ID FROM OverTime"), ElementsAre(2));
}

TEST_F(OverTimeEntriesTest, SearchesByDatesAndTheBeginningOfTheName)
{
    const int dsouza = Add_Employee({.Name = "D'Souza"});
    Add(dsouza, {2024, 6, 30}, 1);
    Add(dsouza, {2024, 7, 15}, 2);
    Add(Add_Employee({.Name = "Asha"}), {2024, 7, 15}, 3);
    Add(99, {2024, 7, 1}, 4);
    Add(dsouza, {2024, 7, 16}, 5);
    Save_OverTime(Db(), {.FirmID = firm + 1, .EntryDate = {2024, 7, 5}, .Amount = 6});
    auto& form = Open<frmOverTime>();
    // The window opens on 1 to 15 July, sorted by date and then name. The entry of the unknown
    // employee 99 is listed too; the other firm's is not.
    EXPECT_THAT(Column_Of(form, "sprList", 2), ElementsAre("4", "3", "2"));

    // Without a from date 30 June comes back, while the to date still keeps out 16 July.
    Type(form, "dtpFromDate", "");
    Type(form, "txtSearch_Name", " d's");
    Click(form, "cmdSearch");
    EXPECT_THAT(Column_Of(form, "sprList", 2), ElementsAre("1", "2"));
}
