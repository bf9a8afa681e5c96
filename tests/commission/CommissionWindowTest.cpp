/*
 * Drives the commission window as a clerk would, through its buttons and grids, and checks both
 * what the grids show and what the tables hold. A test stores the data it needs, opens the window,
 * and queues the boxes it expects before the click that raises them. One button on a tab serves as
 * New, Edit and Save, so the effect of a click depends on the state the tab is in, and the
 * button's caption tells which state that is. The data files are samples, small files built on the
 * spot, or the output of an export script.
 */
#include "CommissionTest.h"
#include "commission/BagSale.h"
#include "commission/TurnOverSlabs.h"
#include "commission/screens/frmImport_Commission_Advance.h"
#include "database/tables/Advances.h"
#include "platform/ui/GridView.h"

class CommissionWindowTest : public CommissionTest {
protected:
    QWidget& Open_Window() { return Open<frmImport_Commission_Advance>(); }

    // Works only while the tab is in editing, when its button means Save; an empty tab stands for
    // the bag sale, whose button has no suffix and whose question is worded differently. The
    // answers are queued first because the boxes come up during the click.
    void Save(QWidget& form, const QString& tab)
    {
        prompts.Answer_Yes_Twice(tab.isEmpty() ? "Save Commission?" : "Save Details?");
        Click(form, "cmdNewEditSave" + tab);
    }

    /// Opens the window on a new entry for LATA.
    QWidget& Begin_Bag_Sale()
    {
        // The window offers a new entry only to an agent with a rate set, so both are stored
        // before it opens. The figures of the bag sale tests rest on these rates: 0.5 a kilogram
        // of net sale, 0.25 on the first discount sale and 2 a bag.
        Set_Rates({.NetSale = 0.5_rs, .DiscountSale_1 = 0.25_rs, .TotalBags = 2});
        agentSetTable.Insert(Db(), {firm, lata, 2});
        QWidget& form = Open_Window();
        Click(form, "cmdShow");
        Click(form, "cmdNewEditSave");
        return form;
    }

    // Customer 21 is employee 1, so a row must end in 21 to reach anyone. The rows are put at the
    // end of the last INSERT as they are, which lets a caller pass several in brackets, parted by
    // commas, in the column order of Accounts.
    QString Make_Accounts(const QString& name, const QString& rows)
    {
        return Make_File(
            name, "CREATE TABLE CustomerDetails (Code, EmployeeCode);"
                  "INSERT INTO CustomerDetails VALUES (21, 1);"
                  "CREATE TABLE Accounts (Code, EntryDate, Amount, Mode, IsAdvance, CustomerDetailsCode);"
                  "INSERT INTO Accounts VALUES " +
                      rows);
    }

    int Count(const QString& table) { return Db().Value<int>("SELECT COUNT(*) FROM " + table); }
};

TEST_F(CommissionWindowTest, ImportsJuneFromRealAccessFiles)
{
    SKIP_WITHOUT_SAMPLES();
    Save_Data_Files(Db(), {.FirmID = firm,
                           .DataPath_TarnUlko_General_2 = Sample("BillingGeneral.mdb"),
                           .DataPath_TarnUlko_2 = Sample("Billing2024.MDB"),
                           .DataPath_Inventory_General_1 = Sample("InventoryGeneral.mdb"),
                           .DataPath_Inventory_1 = Sample("Inventory2024.MDB")});
    Set_Rates({.Bill_Incentive_On = "Kg",
               .Bill_Incentive_Value = 2,
               .Processing_Incentive_Value = 3,
               .RoastingLog_Incentive_Value = 1.5_rs},
              {{.Name = "500 Gm", .Rate = 0.25_rs},
               {.Name = "Chef's pack", .Rate = 1},
               {.Name = "5 KG", .Rate = 9}});
    // The same unit name but for its case, under another firm and with the value 100. The packing
    // figures below hold only if this row is left out.
    packingUnitTable.Insert(Db(), {firm + 1, "500 GM", 100});
    Save_TurnOver_Slabs(
        Db(), firm,
        {.amount = {{.StartsFrom = 1, .AllowanceValue = 1}, {.StartsFrom = 20'001, .AllowanceValue = 2}},
         .quantity = {{.StartsFrom = 101, .AllowanceValue = 0.75_rs}}});
    QWidget& form = Open_Window();

    Click(form, "cmdNewEditSave_Bill");
    // Kilograms: 40.2505 + 10.5 + 213.25/2 + 25.9; 25.9/2 + 1.6 + 6.65; 213.25 + 8.
    EXPECT_THAT(Column_Of(form, "sprBill", 3), ElementsAre("366.55", "42.40", "442.50", "851.45"));
    // 9.38 + 4.50; the same and 5.13.
    EXPECT_THAT(Column_Of(form, "sprBill", 4), ElementsAre("13.88", "19.01", "0.00", "32.89"));
    // 210.25 kg taken; 64.5 kg taken and 274.75 kg given.
    EXPECT_THAT(Column_Of(form, "sprBill", 5), ElementsAre("315.38", "508.88", "0.00", "824.26"));
    EXPECT_THAT(Column_Of(form, "sprBill", 6), ElementsAre("0.00", "263.63", "0.00", "263.63"));
    Save(form, "_Bill");
    // Column 7 adds up columns 3 to 6 of its row from the rounded amounts, as in 366.55 + 13.88 +
    // 315.38 = 695.81. The last row adds up the rows above it.
    EXPECT_THAT(Column_Of(form, "sprBill", 7), ElementsAre("695.81", "833.92", "442.50", "1972.23"));
    EXPECT_EQ(Db().Value<Currency>("SELECT Amount_Total FROM Month_Bill_Inventory_Commission "
                                   "WHERE EmployeeID = ? AND EntryDate = ?",
                                   {anil, june}),
              833.92_rs);

    Click(form, "cmdNewEditSave_TurnOver");
    // 12000 + 3150.75 + 7777.7777 rupees; 213.25 + 8 + 6.65 kg.
    EXPECT_THAT(Column_Of(form, "sprTurnOver", 4), ElementsAre("22929", "0", "228", "23157.00"));
    Save(form, "_TurnOver");
    // Before saving there were four rows with the total; now there are three, as the employee
    // without any sales is not kept.
    EXPECT_THAT(Column_Of(form, "sprTurnOver", 3), ElementsAre("Amount", "Quantity", ""));
    // The first 20,000 rupees earn 1 percent and the other 2929 earn 2 percent: 200 + 58.58,
    // rounded to 259. Of 228 kg the first 100 lie below the lowest slab, so 128 are paid at 0.75,
    // which is 96.
    EXPECT_THAT(Column_Of(form, "sprTurnOver", 5), ElementsAre("259.00", "96.00", "355.00"));

    Click(form, "cmdNewEditSave_Advance");
    Save(form, "_Advance");
    EXPECT_THAT(Column_Of(form, "sprAdvance", 2), ElementsAre("LATA", "LATA", "RAVI"));
    EXPECT_THAT(Column_Of(form, "sprAdvance", 3), ElementsAre("03-06-2024", "20-06-2024", "30-06-2024"));
    // Payments stand in column 4 and repayments in column 5, and a dash fills the one that does
    // not apply.
    EXPECT_THAT(Column_Of(form, "sprAdvance", 4), ElementsAre("1500.50", "-", "800.00"));
    EXPECT_THAT(Column_Of(form, "sprAdvance", 5), ElementsAre("-", "400.00", "-"));

    prompts.Answer_Yes_Twice("Delete Details?");
    Click(form, "cmdDeleteCancel_TurnOver");
    EXPECT_EQ(Count("Month_Bill_TurnOver_Commission"), 0);
    EXPECT_EQ(Text_Of(form, "cmdNewEditSave_TurnOver"), "&New");
}

TEST_F(CommissionWindowTest, ABadDataSetIsReportedOnceAndAddsNothing)
{
    // The mode reads Receipts, which is not the word Receipt, so the 50 counts as a payment and
    // shows in column 4.
    const QString sound = Make_Accounts("sound.mdb", "(1, '2024-06-02', 50, 'Receipts', 1, 21)");
    const QByteArray before = Bytes_Of(sound);
    // One file for each way to fail: absent, not a database, without Accounts, without a needed
    // column, broken at its second row, and too long. The last two have a good June advance of 9
    // before the fault, which must not stay in the grid.
    const QStringList badFiles{
        folder.filePath("missing.mdb"),
        Write_File("letter.mdb", "Dear Sir"),
        Make_File("other.mdb", "CREATE TABLE CustomerDetails (Code, EmployeeCode)"),
        Make_File("older.mdb", "CREATE TABLE CustomerDetails (Code)"),
        Make_Accounts("midway.mdb", "(1, '2024-06-02', 9, '', 1, 21), (2, '2024-06-03', 'x', '', 1, 21)"),
        Access_File("flood.mdb"),
    };
    // Its advances are read, and then more text than an import may hold.
    Use_Export("case $5 in CustomerDetails) echo Code,EmployeeCode; echo 21,1;; *)\n"
               "echo Code,EntryDate,Amount,Mode,IsAdvance,CustomerDetailsCode; echo 1,2024-06-02,9,,1,21\n"
               "yes 2,2024-05-02,1,,1,21 | head -n 2000000;; esac");
    QWidget& form = Open_Window();
    for (const QString& bad : badFiles) {
        // The bad file comes first and the sound one last, so the 50.00 below shows that the
        // import goes on after a failure.
        Save_Data_Files(Db(), {.FirmID = firm, .DataPath_TarnUlko_1 = bad, .DataPath_TarnUlko_3 = sound});
        prompts.Expect("Commission: Error in Fill_Advance().\r\nDescription: Cannot ...");
        Click(form, "cmdNewEditSave_Advance");
        EXPECT_THAT(Column_Of(form, "sprAdvance", 4), ElementsAre("50.00"));
        // Cancelling brings the button back to New; otherwise the next round's click would try to
        // save instead of importing.
        Click(form, "cmdDeleteCancel_Advance");
    }
    EXPECT_TRUE(Bytes_Of(sound) == before);
    // SQLite by default creates a database that it is asked to open and cannot find, so a mistyped
    // path must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(badFiles[0]));

    // One that brings SQL of its own is named, and nothing of it is read.
    const QString view = Make_File(
        "view.mdb", "CREATE TABLE CustomerDetails (Code, EmployeeCode);"
                    "INSERT INTO CustomerDetails VALUES (21, 1);"
                    "CREATE VIEW Accounts AS SELECT 1 AS Code, '2024-06-02' AS EntryDate, 7 AS Amount, "
                    "'Receipts' AS Mode, 1 AS IsAdvance, 21 AS CustomerDetailsCode, 1 AS rowid");
    Save_Data_Files(Db(), {.FirmID = firm, .DataPath_TarnUlko_1 = view, .DataPath_TarnUlko_3 = sound});
    prompts.Expect("Commission: Error in Fill_Advance().\r\nDescription: " + view +
                   " holds the view Accounts...");
    Click(form, "cmdNewEditSave_Advance");
    EXPECT_THAT(Column_Of(form, "sprAdvance", 4), ElementsAre("50.00"));
}

// What one export holds at once bounds the memory, so each export of a click has the whole text limit: two
// data sets of some 10 MiB are both imported, and one of some 20 MiB between them adds nothing.
TEST_F(CommissionWindowTest, EachDataSetOfOneImportIsReadAsItWouldBeAlone)
{
    const QString first = Access_File("first.mdb");
    // The file's name matters, since the script picks the number of rows by it. A row of May takes
    // 21 bytes with its line break, so 500,000 rows are about 10 MiB and the flood's 1,000,000
    // about 20.
    const QString flood = Access_File("flood.mdb");
    const QString third = Access_File("third.mdb");
    // Each gives one advance of June, and some 10 MiB of May's; the flood twice as much.
    Use_Export("case $5 in CustomerDetails) echo Code,EmployeeCode; echo 21,1;; *)\n"
               "echo Code,EntryDate,Amount,Mode,IsAdvance,CustomerDetailsCode; echo 1,2024-06-02,9,,1,21\n"
               "case $4 in *flood*) rows=1000000;; *) rows=500000;; esac\n"
               "yes 2,2024-05-02,1,,1,21 | head -n $rows;; esac");
    Save_Data_Files(Db(), {.FirmID = firm,
                           .DataPath_TarnUlko_1 = first,
                           .DataPath_TarnUlko_2 = flood,
                           .DataPath_TarnUlko_3 = third});
    QWidget& form = Open_Window();
    prompts.Expect("Commission: Error in Fill_Advance().\r\nDescription: Cannot read Accounts of " + flood +
                   ": mdb-export gave more than...");
    Click(form, "cmdNewEditSave_Advance");
    // One 9.00 each from the first and the third file. The flood's own advance of June is read
    // before its text grows too long, yet is dropped with the rest, and the rows of May are
    // outside the month.
    EXPECT_THAT(Column_Of(form, "sprAdvance", 4), ElementsAre("9.00", "9.00"));
}

// Only the program's own work counts against an import's time: a clerk who reads a data set's error for
// 40 seconds finds the next one imported, and can save it.
TEST_F(CommissionWindowTest, ABoxShownBetweenDataSetsTakesNoTimeFromTheLaterOnes)
{
    const QString sound = Make_Accounts("sound.mdb", "(1, '2024-06-02', 50, 'Receipts', 1, 21)");
    Save_Data_Files(Db(), {.FirmID = firm,
                           .DataPath_TarnUlko_1 = folder.filePath("missing.mdb"),
                           .DataPath_TarnUlko_3 = sound});
    QWidget& form = Open_Window();
    // The clock moves only while a box is open, and by more than the 30 seconds an import may
    // take. The questions asked on saving move it too, and must not hinder the save.
    prompts.whileShown = [&] { clock.now = clock.now.addSecs(40); };
    prompts.Expect("Commission: Error in Fill_Advance().\r\nDescription: Cannot open...");
    Click(form, "cmdNewEditSave_Advance");
    EXPECT_THAT(Column_Of(form, "sprAdvance", 4), ElementsAre("50.00"));
    Save(form, "_Advance");
    EXPECT_EQ(Count("AdvanceDetails"), 1);
}

TEST_F(CommissionWindowTest, EachInventoryComputationNamesItsMissingFile)
{
    Save_Data_Files(Db(), {.FirmID = firm,
                           .DataPath_Inventory_General_1 = folder.filePath("a"),
                           .DataPath_Inventory_1 = folder.filePath("b")});
    QWidget& form = Open_Window();
    // One click raises all three boxes in this order: two of the computations look for the year's
    // file first, the third for the general one.
    for (const QString file : {"Year", "Year", "General"})
        prompts.Expect("Inventory " + file + " Data file not found.");
    Click(form, "cmdNewEditSave_Bill");
    Save(form, "_Bill");
    // Saving with nothing computed writes no rows of zeros, and the tab goes back to New as if
    // nothing had been entered.
    EXPECT_EQ(Count("Month_Bill_Inventory_Commission"), 0);
    EXPECT_EQ(Text_Of(form, "cmdNewEditSave_Bill"), "&New");
}

TEST_F(CommissionWindowTest, SavingAdvancesAgainKeepsTheirInstalmentsAndOtherRows)
{
    // Three rows the import must leave alone: one of this firm and month that was not imported,
    // one of another firm, and one of another month.
    advanceTable.Insert(Db(), {.ID = 1, .EmployeeID = lata, .FirmID = firm, .DeductionDate = june});
    advanceTable.Insert(Db(), {.ID = 2, .FirmID = firm + 1, .DeductionDate = june, .IsFromTarnUlko = true});
    advanceTable.Insert(Db(),
                        {.ID = 3, .FirmID = firm, .DeductionDate = {2024, 7, 1}, .IsFromTarnUlko = true});
    const QString file = Make_Accounts(
        "a.mdb", "(1, '2024-06-02', 900.005, NULL, 1, 21), (2, '2024-06-03', -60.25, 'receipt', 1, 21)");
    Save_Data_Files(Db(), {.FirmID = firm, .DataPath_TarnUlko_1 = file});
    QWidget& form = Open_Window();
    Click(form, "cmdNewEditSave_Advance");
    Save(form, "_Advance");

    // As the payments window does, while this one stays open.
    Db().Execute("UPDATE AdvanceDetails SET MonthlyDeductDemand = ?, EntryTime = '10:00:00' WHERE ID = 4",
                 {100_rs});
    Click(form, "cmdNewEditSave_Advance");
    Save(form, "_Advance");
    const auto rows = advanceTable.Select(Db());
    // Three rows from the start and two imported. Seven would mean that the second save had added
    // its advances again, and a lost instalment that it had replaced the rows instead of matching
    // them.
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[3].Amount, 900.01_rs);
    EXPECT_EQ(rows[3].MonthlyDeductDemand, 100);
    EXPECT_EQ(rows[3].EntryTime, "10:00:00");
    EXPECT_EQ(rows[4].Type, "Receipts");
    EXPECT_EQ(rows[4].Amount, -60.25_rs);

    Click(form, "cmdNewEditSave_Advance");
    Fail_On("AdvanceDetails");
    // The helper Save cannot be used here, because the error box follows the two questions and has
    // to be queued before the click.
    prompts.Answer_Yes_Twice("Save Details?");
    prompts.Expect("Commission: Error in SaveFields_Advance()...");
    Click(form, "cmdNewEditSave_Advance");
    // A failed save is undone as a whole, and the caption below shows that the tab stays in
    // editing, so the clerk can try again.
    EXPECT_EQ(Count("AdvanceDetails"), 5);
    EXPECT_EQ(Text_Of(form, "cmdNewEditSave_Advance"), "&Save");
}

TEST_F(CommissionWindowTest, ComputesSavesAndDeletesABagSale)
{
    QWidget& form = Begin_Bag_Sale();
    Add_Firm("ANOTHER");
    for (int row = 0; const char* kgs : {"1000", "70", "1025"}) {
        Type_Cell(form, "sprBagSale", row, 0, kgs);
        Type_Cell(form, "sprBagSale", row++, 1, "50");
    }
    // A click in column 3 removes the row, here the one of 70 kg; the stored entry has only the
    // other two.
    Click_Cell(form, "sprBagSale", 1, 3);
    for (int row = 0; const char* kgs : {"5000", "500", "300"})
        Type_Cell(form, "sprNetSales", row++, 1, kgs);
    // The sale of 5000 less the discount sales of 500 and 300 and the 2025 kg sold in bags.
    EXPECT_EQ(Column_Of(form, "sprNetSales", 1).last(), "2175.000");
    // 2175 at 0.5 is 1087.50, 500 at 0.25 is 125, and 20 + 21 bags at 2 are 82. The 300 have no
    // rate and add nothing.
    EXPECT_EQ(Column_Of(form, "sprCommission", 3).last(), "1294.50");
    Type_Cell(form, "sprCommission", 5, 1, "10.5");
    Type_Cell(form, "sprCommission", 5, 2, "1.25");
    Save(form, "");

    Set_Rates({}); // A saved entry keeps its own rates.
    Click(form, "cmdShow");
    EXPECT_THAT(Column_Of(form, "sprBagSale", 2), ElementsAre("20", "21"));
    // The line typed by hand gives 10.5 times 1.25, or 13.125, rounded to 13.13 before it enters
    // the total.
    EXPECT_THAT(Column_Of(form, "sprCommission", 3),
                ElementsAre("1087.50", "125.00", "0.00", "0.00", "82.00", "13.13", "1307.63"));
    const BagSaleCommission stored = bagSaleCommissionTable.Select(Db()).at(0);
    EXPECT_EQ(std::tuple(stored.FirmID, stored.EmployeeID, stored.EntryDate), std::tuple(firm, lata, june));
    EXPECT_EQ(stored.TotalBagSale_Amount, 82);
    EXPECT_EQ(stored.TotalCommission, 1307.63_rs);

    prompts.Answer_Yes_Twice("Delete Bag Sales details?");
    Click(form, "cmdDeleteCancel");
    EXPECT_EQ(Count("Month_BagSale") + Count("Month_NetSale") + Count("Month_BagSale_Commission"), 0);
    EXPECT_EQ(Text_Of(form, "cmdNewEditSave"), "&New");
}

TEST_F(CommissionWindowTest, ABagSaleStaysOpenUntilItIsSavedOrCancelled)
{
    QWidget& form = Begin_Bag_Sale();
    Type_Cell(form, "sprBagSale", 0, 0, "200");
    prompts.Expect("Invalid Kgs/Bag.");
    Click(form, "cmdNewEditSave");
    // The refused save puts the cursor in the cell that has to be filled in.
    EXPECT_EQ(Find<GridView>(form, "sprBagSale").currentIndex().column(), 1);

    Type_Cell(form, "sprBagSale", 0, 1, "50");
    Fail_On("Month_BagSale_Commission");
    prompts.Answer_Yes_Twice("Save Commission?");
    prompts.Expect("Commission: Error in SaveFields_BagSales()...");
    Click(form, "cmdNewEditSave");
    // The failure is set on another table than this one, so an empty Month_BagSale shows that the
    // tables are saved together or not at all.
    EXPECT_EQ(Count("Month_BagSale"), 0);
    EXPECT_EQ(Column_Of(form, "sprBagSale", 2).first(), "4");

    EXPECT_FALSE(Find(form, "cmdClose").isEnabled());
    prompts.Expect("Save or Cancel the Changes.");
    EXPECT_FALSE(form.close());
    Click(form, "cmdDeleteCancel");
    EXPECT_THAT(Column_Of(form, "sprBagSale", 0), IsEmpty());
    Click(form, "cmdClose");
}

TEST_F(CommissionWindowTest, ThereIsNoNewEntryWithoutAnAgentAndHisRateSet)
{
    // A pointer, because the window is closed and opened again further down and a reference could
    // not be moved to the new one.
    QWidget* form = &Open_Window();
    prompts.Expect("Select Employee.");
    Click(*form, "cmdShow");
    Click(*form, "cmdClose");

    // ANIL is an agent whose rate set 1 is not filled by this test; RAVI has a saved entry but no
    // agent row. The window is opened after both are stored.
    agentSetTable.Insert(Db(), {firm, anil, 1});
    Save_BagSale_Entry(Db(), {firm, june}, ravi, {});
    form = &Open_Window();
    prompts.Expect("Commission: Error in FillFields_Commission()...");
    Click(*form, "cmdShow");
    EXPECT_FALSE(Find(*form, "cmdNewEditSave").isEnabled());

    Select(*form, "cboEmployee", "RAVI");
    Click(*form, "cmdShow");
    // A saved entry can be opened for editing even if its employee is no agent.
    EXPECT_EQ(Text_Of(*form, "cmdNewEditSave"), "&Edit");
    Select(*form, "cboEmployee", "ANIL");
    // Choosing another employee without Show takes the old entry out of reach, so that it cannot
    // be deleted under the new name.
    EXPECT_FALSE(Find(*form, "cmdDeleteCancel").isEnabled());
}
