/*
 * Drives the contribution rates window with wrong, valid and default rates, and compares three
 * places: its boxes, the rates in session, and the stored row. Both buttons change their meaning
 * with the state: cmdEditSave starts an edit or saves it, and cmdDefaultCancel writes the defaults
 * or drops the edit.
 */
#include "masters/ContributionPercentages.h"
#include "masters/screens/frmContriPerce.h"
#include "support/ScreenTest.h"

using ContributionPercentagesTest = ScreenTest;

TEST_F(ContributionPercentagesTest, RefusesWhatIsOutOfRangeOrDoesNotAddUp)
{
    struct Case {
        const char *box, *text, *refusal, *offender;
    };
    // The last two cases type one rate and rely on the stored others no longer agreeing with it. A
    // changed txtStatutoryRate sends the focus to txtOwnerPF.
    const Case cases[]{
        {"txtOwnerESI", "30.5", "Wrong Value", "txtOwnerESI"},
        {"txtAccNo22", "30.5", "Wrong Value.", "txtAccNo22"},
        {"txtWorkerPF", "", "Wrong Value.", "txtWorkerPF"},
        {"txtStatutoryRate", "10", "Mismatching in PF Rate & StatutoryRate", "txtOwnerPF"},
        {"txtOwnerPF", "10", "Mismatching in PF Rate & Acc.No.1 & Acc.No.10", "txtOwnerPF"},
    };
    Open_Modal<frmContriPerce>([&](QWidget& form) {
        for (const Case& entry : cases) {
            Click(form, "cmdEditSave");
            Type(form, entry.box, entry.text);
            prompts.Expect(entry.refusal);
            Click(form, "cmdEditSave");
            EXPECT_EQ(Focused(form), entry.offender);
            // Brings back the stored rates, so that each case has one wrong box.
            Click(form, "cmdDefaultCancel");
        }
        Click(form, "cmdClose");
    });
}

TEST_F(ContributionPercentagesTest, SavedRatesAreInForceAtOnceAndFailedOnesNever)
{
    Open_Modal<frmContriPerce>([&](QWidget& form) {
        Click(form, "cmdEditSave");
        Type(form, "txtOwnerESI", "30");
        Type(form, "txtOwnerPF", "3.3"); // As doubles, 1.1 + 2.2 is not 3.3.
        Type(form, "txtAccNo1", "1.1");
        Type(form, "txtAccNo10", "2.2");
        prompts.Answer_Yes("Save Changes ?");
        Click(form, "cmdEditSave");
        // The statutory rate was not typed: it follows txtOwnerPF.
        EXPECT_EQ(session.rates.StatutoryRate, 3.3F);

        Fail_On("Contributions", "UPDATE");
        prompts.Answer_Yes("Save Default Values ?");
        prompts.Expect("Contribution Percentages: Error in SaveFields()...");
        Click(form, "cmdDefaultCancel");
        EXPECT_EQ(Text_Of(form, "txtOwnerPF"), "3.3");
        Click(form, "cmdClose");
    });
    EXPECT_EQ(session.rates.OwnerPF, 3.3F);
    // Saving changes the one row and adds none.
    ASSERT_EQ(contributionTable.Select(Db()).size(), 1U);
    EXPECT_EQ(Load_Contributions(Db())->AccNo10, 2.2);
}

TEST_F(ContributionPercentagesTest, DefaultFillsAnEmptyTable)
{
    contributionTable.Delete_All(Db());
    Open_Modal<frmContriPerce>([&](QWidget& form) {
        // Without a row the rates count as 0, in the window and in session, until the defaults are
        // saved.
        EXPECT_EQ(Text_Of(form, "txtAccNo10"), "0");
        EXPECT_EQ(session.rates.AccNo10, 0);
        prompts.Answer_Yes("Save Default Values ?");
        Click(form, "cmdDefaultCancel");
        Press(form, Qt::Key_Escape);
    });
    EXPECT_EQ(session.rates.AccNo10, 8.33F);
    EXPECT_EQ(Load_Contributions(Db()).value().AccNo22, 0.01);
}
