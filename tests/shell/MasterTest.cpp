/*
 * Works the window for departments and designations through its controls and checks both the grid
 * and the stored rows. The tests put rows into the database first, then open the window, and
 * announce a box to the prompts before the click that brings it. One button both starts a new
 * entry and saves it, which is why cmdNewSave is clicked before and after the typing.
 */
#include "shell/Masters.h"
#include "shell/screens/frmMaster.h"
#include "support/ScreenTest.h"

class MasterTest : public ScreenTest {
protected:
    void Add(const QString& type, const QString& name) { Save_Master(Db(), {.Type = type, .Name = name}); }

    QWidget& Open_Kind(const char* kind)
    {
        Show_Master(session, kind);
        Settle();
        return *workspace.Find_Open_Form(kind);
    }
};

TEST_F(MasterTest, AddsInNameOrderEditsInPlaceSearchesAndDeletes)
{
    Add("Department", "Packing");
    Add("Designation", "Clerk");
    QWidget& form = Open_Kind("Department");
    Click(form, "cmdNewSave");
    Type(form, "txtName", " Owner's 5% ");
    Type(form, "txtOrderingNo", "123");
    prompts.Answer_Yes("Save Department?");
    Click(form, "cmdNewSave");
    EXPECT_THAT(Column_Of(form, "sprList", 0), ElementsAre("Owner's 5%", "Packing"));

    Click_Cell(form, "sprList", 0, 0);
    // The box was given 123 but the entry comes back with 12: the third digit is not kept.
    EXPECT_EQ(Text_Of(form, "txtOrderingNo"), "12");
    Click(form, "cmdEditCancel");
    Type(form, "txtName", "Stores");
    prompts.Answer_Yes("Save Department?");
    Click(form, "cmdNewSave");
    // Sorted by name, Stores would come after Packing; the edited entry keeps its row instead.
    EXPECT_THAT(Column_Of(form, "sprList", 0), ElementsAre("Stores", "Packing"));

    Type(form, "txtSearch_Name", "st");
    Press(form, Qt::Key_Return);
    Press(form, Qt::Key_Return);
    EXPECT_THAT(Column_Of(form, "sprList", 0), ElementsAre("Stores"));
    // Packing is still a department, yet "%" finds nothing: the search text is taken literally,
    // not as a wildcard.
    EXPECT_THAT(Find_Masters(Db(), "Department", "%"), IsEmpty());

    Click_Cell(form, "sprList", 0, 0);
    prompts.Answer_Yes_Twice("Delete Department?");
    Click(form, "cmdDelete");
    EXPECT_THAT(Db().Values<QString>("SELECT Name FROM Masters"), ElementsAre("Packing", "Clerk"));
}

TEST_F(MasterTest, ANameIsUniqueOverBothKindsButAnEntryMayKeepItsOwn)
{
    Add("Department", "Sales");
    Add("Designation", "Sales");
    Add("Department", "Office");
    QWidget& form = Open_Kind("Designation");
    Click_Cell(form, "sprList", 0, 0);
    Click(form, "cmdEditCancel");
    // OFFICE clashes with a department although this window edits a designation, and letter case
    // makes no difference.
    for (const auto& [name, refusal] :
         {std::pair{" ", "Name should not be empty."}, {"OFFICE", "Name already exists."}}) {
        Type(form, "txtName", name);
        prompts.Expect(refusal);
        Click(form, "cmdNewSave");
        EXPECT_EQ(Focused(form), "txtName");
    }
    Type(form, "txtName", "SALES");
    prompts.Answer_Yes("Save Designation?");
    Click(form, "cmdNewSave");
    EXPECT_EQ(Find_Masters(Db(), "Designation", {}).at(0).Name, "SALES");
}

TEST_F(MasterTest, OnlyTheAdministratorChangesAndEachKindHasOneWindow)
{
    session.gbAdministrator = false;
    Add("Department", "Sales");
    QWidget& form = Open_Kind("Department");
    Click_Cell(form, "sprList", 0, 0);
    EXPECT_FALSE(Find(form, "cmdEditCancel").isEnabled());
    EXPECT_FALSE(Find(form, "cmdDelete").isEnabled());

    Click(form, "cmdNewSave");
    // One message is expected over the two openings below. The second call for Department reuses
    // its window, which leaves two.
    prompts.Expect("Please Save or Cancel Changes in Department.");
    Open_Kind("Designation");
    Open_Kind("Department");
    EXPECT_EQ(workspace.Forms().size(), 2U);
}
