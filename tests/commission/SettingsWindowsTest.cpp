/*
 * Works the commission settings windows as a clerk would and checks both what they show and what
 * reaches the database. A test stores the records a window starts from, opens it, clicks its edit
 * button, fills fields or grid cells, and clicks the same button again to save. Answers and
 * expected messages are handed to prompts before the click that brings them up.
 */
#include "CommissionTest.h"
#include "commission/TurnOverSlabs.h"
#include "commission/screens/frmSettings_Agent_BagSale.h"
#include "commission/screens/frmSettings_Commission.h"
#include "commission/screens/frmSettings_Data_Files.h"
#include "commission/screens/frmSettings_TurnOver_Commission.h"

class SettingsWindowsTest : public CommissionTest {
protected:
    // A save asks two questions in a row, so both answers must be lined up before the click that
    // saves.
    void Agree_To_Save(const QString& label)
    {
        prompts.Answer_Yes("Save Settings: " + label + "?");
        prompts.Answer_Yes("Are your sure?");
    }
};

TEST_F(SettingsWindowsTest, SavesSixSetsAndTheUnitsThatHaveARate)
{
    // The stored unit and the inventory's '1 KG' differ only in case, as do 'Box' and 'BOX'. The
    // grid must show each pair once, the first in its stored spelling.
    packingUnitTable.Insert(Db(), {firm, "1 kg", 2});
    const QString inventory = Make_File(
        "inventory.mdb", "CREATE TABLE PackingOrderDetails (Units);"
                         "INSERT INTO PackingOrderDetails VALUES ('1 KG'), ('Box'), ('tin'), ('BOX')");
    Save_Data_Files(Db(), {.FirmID = firm, .DataPath_Inventory_1 = inventory});
    auto& form = Open<frmSettings_Commission>();
    Add_Firm("ANOTHER");
    Click(form, "cmdEditUpdate");
    EXPECT_EQ(Focused(form), "txtNetSale_1");
    EXPECT_THAT(Column_Of(form, "sprUnits", 0), ElementsAre("1 kg", "tin", "Box"));
    Type(form, "txtDiscountSale_4_2", "-0.125");
    Type(form, "txtRoastingLog_Incentive_Value", "1.5");
    // Rows count from 0, so this rates Box. With the stored 2 for 1 kg, only tin has no rate, and
    // it is gone from the grid after the save.
    Type_Cell(form, "sprUnits", 2, 1, "0.75");
    Agree_To_Save("Bag Sale");
    Click(form, "cmdEditUpdate");

    const CommissionRates rates = Load_Commission_Rates(Db(), firm);
    ASSERT_EQ(rates.sets.size(), 6U);
    EXPECT_EQ(rates.sets[3].Name, "Set-4");
    EXPECT_EQ(rates.sets[3].DiscountSale_2, -0.125_rs);
    EXPECT_EQ(rates.sets[5].RoastingLog_Incentive_Value, 1.5_rs);
    EXPECT_EQ(rates.sets[0].Bill_Incentive_On, "Amount");
    EXPECT_EQ(Text_Of(form, "lblValue"), "Incentive %:");
    EXPECT_THAT(Column_Of(form, "sprUnits", 0), ElementsAre("1 kg", "Box"));

    Click(form, "cmdEditUpdate");
    Click(form, "optKg");
    // A failure on the units must undo the rate sets too: the choice of optKg is lost and the
    // stored sets still say Amount.
    Fail_On("Settings_Units");
    Agree_To_Save("Bag Sale");
    prompts.Expect("Settings: Bag Sale: Error in SaveFields()...");
    Click(form, "cmdEditUpdate");
    EXPECT_EQ(Load_Rate_Sets(Db(), firm).at(0).Bill_Incentive_On, "Amount");
    // The failed save leaves the window in editing, where it refuses to close.
    prompts.Expect("Update or Cancel the changes.");
    EXPECT_FALSE(form.close());
}

TEST_F(SettingsWindowsTest, ReportsABadInventoryFileAndCancelsToTheOpeningState)
{
    // Nothing has been written to this path yet, so the first edit finds no file. Later the same
    // path holds plain text, which brings a different message.
    Save_Data_Files(Db(), {.FirmID = firm, .DataPath_Inventory_1 = folder.filePath("inventory.mdb")});
    auto& form = Open<frmSettings_Commission>();
    prompts.Expect("Inventory data file not found.");
    Click(form, "cmdEditUpdate");
    Type(form, "txtNetSale_6", "4");
    Click(form, "optAmount");
    Click(form, "cmdCloseCancel");
    EXPECT_EQ(Text_Of(form, "txtNetSale_6"), "0");
    EXPECT_FALSE(Find<QRadioButton>(form, "optAmount").isChecked());
    EXPECT_EQ(Text_Of(form, "lblValue"), "Incentive for 1 Kg.:");

    Write_File("inventory.mdb", "no database");
    prompts.Expect("Settings: Bag Sale: Error in Fill_Units_From_Inventory()...");
    Click(form, "cmdEditUpdate");
}

TEST_F(SettingsWindowsTest, AnAgentNeedsASet)
{
    Set_Rates({});
    agentSetTable.Insert(Db(), {firm, ravi, 1});
    agentSetTable.Insert(Db(), {firm, lata, 9});
    auto& form = Open<frmSettings_Agent_BagSale>();
    Click(form, "cmdEditUpdate");
    EXPECT_THAT(Column_Of(form, "sprEmployees", 1), ElementsAre("RAVI", "ANIL", "LATA"));
    Click_Cell(form, "sprEmployees", 1, 1);
    // A ticked agent without a set stops the save. The second click on the same cell takes ANIL's
    // tick off again.
    prompts.Expect("Select Bag Sale Type.");
    Click(form, "cmdEditUpdate");

    Click_Cell(form, "sprEmployees", 1, 1);
    Type_Cell(form, "sprEmployees", 0, 2, "[None]");
    Type_Cell(form, "sprEmployees", 2, 2, "Set-5");
    Agree_To_Save("Agent v/s Bag Sale");
    Click(form, "cmdEditUpdate");
    EXPECT_THAT(Column_Of(form, "sprEmployees", 1), ElementsAre("LATA"));
    EXPECT_THAT(Db().Values<int>("SELECT Settings_BagSaleID FROM Settings_Agent_BagSale"), ElementsAre(5));
}

TEST_F(SettingsWindowsTest, PickingASetTicksTheAgentBeforeTheCellIsLeft)
{
    Set_Rates({});
    auto& form = Open<frmSettings_Agent_BagSale>();
    Click(form, "cmdEditUpdate");
    auto& grid = Find<Grid<AgentRow>>(form, "sprEmployees");
    grid.Focus_Cell(0, 2);
    // The row is read while the cell is still being edited: Down moves to Set-1, and Up goes back,
    // which must also remove the tick.
    Press(form, Qt::Key_F2);
    Press(form, Qt::Key_Down);
    EXPECT_EQ(grid.At(0).setName, "Set-1");
    EXPECT_TRUE(grid.At(0).isAgent);
    Press(form, Qt::Key_Up);
    EXPECT_FALSE(grid.At(0).isAgent);
    Click(form, "cmdCloseCancel");
}

TEST_F(SettingsWindowsTest, DataFilesComeInPairs)
{
    auto& form = Open<frmSettings_Data_Files>();
    const auto browse = [&](const QString& row, const QString& path) {
        prompts.Choose(path);
        Click(form, "cmdDataPath_" + row);
    };
    Click(form, "cmdEditUpdate");
    browse("Inventory_1", "/stock/2024.MDB");
    Click(form, "cmdCloseCancel");
    EXPECT_EQ(Text_Of(form, "lblDataPath_Inventory_1"), "");

    Click(form, "cmdEditUpdate");
    // Only the General half of the second pair is set, so the save is refused and the focus goes
    // to the button of the missing half.
    browse("TarnUlko_General_2", "/Lata's/General.mdb");
    prompts.Expect("General and Tarn-Ulko both should be Present or Clear.");
    Click(form, "cmdEditUpdate");
    EXPECT_EQ(Focused(form), "cmdDataPath_TarnUlko_2");

    browse("TarnUlko_2", "/Lata's/2024.MDB");
    browse("TarnUlko_2", "");
    EXPECT_EQ(prompts.lastFileRequest.folder, "/Lata's");
    // Left alone, this path would break the pair rule again, so it is cleared before the save.
    browse("TarnUlko_3", "/other.MDB");
    Click(form, "cmdClear_TarnUlko_3");
    prompts.Answer_Yes_Twice("Save Settings: Data Files?");
    Click(form, "cmdEditUpdate");
    EXPECT_EQ(Load_Data_Files(Db(), firm).DataPath_TarnUlko_2, "/Lata's/2024.MDB");
}

TEST_F(SettingsWindowsTest, SlabsOfAllFirmsAreCheckedAndSavedTogether)
{
    // This row belongs to another firm and has its type in lower case. It must still appear in the
    // grid and come back as Quantity.
    turnOverSlabTable.Insert(Db(), {firm + 1, "quantity", 1, 0.5_rs});
    auto& form = Open<frmSettings_TurnOver_Commission>();
    Click(form, "cmdEditSave");
    // The two grids are wrong in different ways, and each save reports one: here an allowance
    // without a start, below a start of 501 without an allowance.
    Type_Cell(form, "sprAmount", 0, 1, "2");
    Type_Cell(form, "sprQuantity", 1, 0, "501");
    prompts.Expect("Invalid Starts From.");
    Click(form, "cmdEditSave");
    Click_Cell(form, "sprAmount", 0, 2);
    prompts.Expect("Invalid Allowance.");
    Click(form, "cmdEditSave");
    EXPECT_EQ(Focused(form), "sprQuantity");

    Type_Cell(form, "sprQuantity", 1, 1, "0.75");
    prompts.Answer_Yes_Twice("Save Settings: TurnOver Allowance?");
    Click(form, "cmdEditSave");
    EXPECT_THAT(Column_Of(form, "sprAmount", 0), IsEmpty());
    EXPECT_THAT(Column_Of(form, "sprQuantity", 0), ElementsAre("501", "1"));
    EXPECT_EQ(Load_TurnOver_Slabs(Db()).quantity.at(1).Type, "Quantity");
}
