/*
 * Checks the professional tax dialog: its stored settings, its layout and its handling of a
 * mistyped date. The steps run inside Open_Modal while the dialog is open, and each run ends by
 * clicking cmdClose. Settings are identified by their date, so two may not share one, and the list
 * and Load_ProfTax_Settings both give the newest first.
 */
#include "masters/ProfTaxSettings.h"
#include "masters/screens/frmProfTaxSettings.h"
#include "support/ScreenTest.h"

#include <QLineEdit>
#include <QTest>

using ProfTaxSettingsTest = ScreenTest;

TEST_F(ProfTaxSettingsTest, KeepsOneSettingForEachDateNewestFirst)
{
    Save_ProfTax_Setting(Db(), {.EntryDate = QDate(2024, 4, 1), .Salary15000 = 200});
    Open_Modal<frmProfTaxSettings>([&](QWidget& form) {
        Click(form, "cmdNewSave");
        EXPECT_EQ(Text_Of(form, "dtpEntryDate"), "15/07/2024");
        Type(form, "dtpEntryDate", "01/04/2024");
        // The point and the x are dropped, and the final 1 is refused as a fifth digit, so 6000 is
        // stored. The value also has to survive the refused save that follows.
        Type(form, "txtSalary2", "6.0x001");
        prompts.Expect("Settings already present for this date.");
        Click(form, "cmdNewSave");
        Type(form, "dtpEntryDate", "15/06/2024");
        prompts.Answer_Yes_Twice("Save Details?");
        Click(form, "cmdNewSave");
        EXPECT_THAT(Column_Of(form, "lvwPT", 1), ElementsAre("15/06/2024", "01/04/2024"));
        // After a save no row is chosen, so there is nothing to edit until a row is clicked.
        EXPECT_FALSE(Find(form, "cmdEditCancel").isEnabled());

        Click_Cell(form, "lvwPT", 1, 1);
        Click(form, "cmdEditCancel");
        Type(form, "txtSalary1", "30");
        prompts.Answer_Yes_Twice("Save Details?");
        Click(form, "cmdNewSave");

        const auto stored = Load_ProfTax_Settings(Db());
        EXPECT_EQ(stored.at(0).Salary3000, 0);
        EXPECT_EQ(stored.at(0).Salary5000, 6000);
        EXPECT_EQ(stored.at(1).Salary3000, 30);
        // Only the first band was typed in this edit; the 200 stored earlier must come through the
        // form unchanged.
        EXPECT_EQ(stored.at(1).Salary15000, 200);

        Click_Cell(form, "lvwPT", 0, 1);
        prompts.Answer_Yes_Twice("Delete Professional Tax Settings?");
        Click(form, "cmdDelete");
        EXPECT_THAT(Column_Of(form, "lvwPT", 1), ElementsAre("01/04/2024"));
        Click(form, "cmdClose");
    });
}

TEST_F(ProfTaxSettingsTest, TheFirstTwoBandsStandLeftAndTheOtherThreeRightInTheirOrder)
{
    Open_Modal<frmProfTaxSettings>([&](QWidget& form) {
        // Positions are mapped to the form, since boxes in different containers could not be
        // compared by their own coordinates.
        const auto At = [&](const char* name) { return Find(form, name).mapTo(&form, QPoint()); };
        const QPoint date = At("dtpEntryDate");
        const QPoint band1 = At("txtSalary1");
        const QPoint band2 = At("txtSalary2");
        EXPECT_LT(date.y(), band1.y());
        EXPECT_EQ(band1.x(), band2.x());
        EXPECT_LT(band1.y(), band2.y());
        // One less than the top of the date box, so that the third band may stand level with it
        // but not higher. Each later band must then be strictly below the one before.
        int above = date.y() - 1;
        for (const char* name : {"txtSalary3", "txtSalary4", "txtSalary5"}) {
            SCOPED_TRACE(name);
            EXPECT_GT(At(name).x(), band1.x() + Find(form, "txtSalary1").width());
            EXPECT_EQ(At(name).x(), At("txtSalary3").x());
            EXPECT_GT(At(name).y(), above);
            above = At(name).y();
        }
        EXPECT_LE(At("txtSalary5").y(), band2.y() + Find(form, "txtSalary2").height());
        const auto& list = Find<GridView>(form, "lvwPT");
        EXPECT_GE(list.width(), list.sizeHint().width()) << "The dates of effect are cut short";

        Click(form, "cmdNewSave");
        // Return has to lead through the boxes in band order, down the left side and then down the
        // right.
        for (const QString name :
             {"dtpEntryDate", "txtSalary1", "txtSalary2", "txtSalary3", "txtSalary4", "txtSalary5"}) {
            EXPECT_EQ(Focused(form), name);
            Press(form, Qt::Key_Return);
        }
        Click(form, "cmdEditCancel");
        Click(form, "cmdClose");
    });
}

// A date typed wrong must be mended before anything acts on the one it replaced; Cancel still discards it.
TEST_F(ProfTaxSettingsTest, NoButtonButCancelActsOnTheOldDateWhileTheTypedOneIsNoDate)
{
    Open_Modal<frmProfTaxSettings>([&](QWidget& form) {
        Click(form, "cmdNewSave");
        // Seven digits fit neither a six-digit nor an eight-digit date.
        Type(form, "dtpEntryDate", "3102202");
        QTest::mouseClick(&Find<QAbstractButton>(form, "cmdNewSave"), Qt::LeftButton);
        // Lets pending events run, so that the focus is checked after the date box has taken it
        // back.
        Settle();
        EXPECT_EQ(Focused(form), "dtpEntryDate");
        EXPECT_EQ(Find<QLineEdit>(form, "dtpEntryDate").selectedText(), "3102202");
        EXPECT_TRUE(Load_ProfTax_Settings(Db()).empty());

        Type(form, "dtpEntryDate", "31/02/2024");
        // Alt+S reaches the button without the mouse, so it needs its own check that nothing is
        // saved.
        Press(form, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(Focused(form), "dtpEntryDate");
        EXPECT_TRUE(Load_ProfTax_Settings(Db()).empty());

        // Cancel must work although the date is still wrong; otherwise the user could not leave
        // the entry.
        Click(form, "cmdEditCancel");
        EXPECT_EQ(Text_Of(form, "cmdNewSave"), "&New");
        Click(form, "cmdClose");
    });
}
