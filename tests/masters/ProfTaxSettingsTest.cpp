#include "masters/ProfTaxSettings.h"
#include "masters/screens/frmProfTaxSettings.h"
#include "support/ScreenTest.h"

using ProfTaxSettingsTest = ScreenTest;

TEST_F(ProfTaxSettingsTest, KeepsOneSettingForEachDateNewestFirst)
{
    Save_ProfTax_Setting(Db(), {.EntryDate = QDate(2024, 4, 1), .Salary15000 = 200});
    Open_Modal<frmProfTaxSettings>([&](QWidget& form) {
        Click(form, "cmdNewSave");
        EXPECT_EQ(Text_Of(form, "dtpEntryDate"), "15/07/2024");
        Type(form, "dtpEntryDate", "01/04/2024");
        Type(form, "txtSalary2", "6.0x001");
        prompts.Expect("Settings already present for this date.");
        Click(form, "cmdNewSave");
        Type(form, "dtpEntryDate", "15/06/2024");
        prompts.Answer_Yes_Twice("Save Details?");
        Click(form, "cmdNewSave");
        EXPECT_THAT(Column_Of(form, "lvwPT", 1), ElementsAre("15/06/2024", "01/04/2024"));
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
        EXPECT_EQ(stored.at(1).Salary15000, 200);

        Click_Cell(form, "lvwPT", 0, 1);
        prompts.Answer_Yes_Twice("Delete Professional Tax Settings?");
        Click(form, "cmdDelete");
        EXPECT_THAT(Column_Of(form, "lvwPT", 1), ElementsAre("01/04/2024"));
        Click(form, "cmdClose");
    });
}
