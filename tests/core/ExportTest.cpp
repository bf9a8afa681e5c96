/*
 * Exports sheets and lists to real workbook files and reads them back. The export hands the
 * finished file's path to the launcher, which records it, and the helpers open the last path
 * recorded. A cell is read back as its address, then ' for text or = for a number, then the value.
 */
#include "core/screens/Export.h"
#include "platform/ui/Grid.h"
#include "support/DataTest.h"
#include "support/Workbook.h"

using testing::HasSubstr;

namespace {

class ExportTest : public DataTest {
protected:
    // Each workbook lies in a folder of its own. The file goes first, because rmdir removes only
    // an empty folder.
    ~ExportTest() override
    {
        for (const QString& path : launcher.opened) {
            QFile::remove(path);
            QDir().rmdir(QFileInfo(path).path());
        }
    }

    QString Part(const char* name)
    {
        return Workbook_Part(launcher.opened.value(launcher.opened.size() - 1), name);
    }
    QStringList Cells() { return Workbook_Cells(launcher.opened.value(launcher.opened.size() - 1)); }
};

TEST_F(ExportTest, OnlyAmountsBecomeNumbers)
{
    // Text stays text even when it looks like a formula or a long number, whose digits a numeric
    // cell would lose. Full dates are rewritten, 1/4/2024 as 01-04-2024. with its closing dot,
    // while 12/2005 is no full date and stays.
    const Sheet sheet{
        .header = {{"1/4/2024"}},
        .rows = {{{"=1+1"}, {"001234567890123456789"}, {1500.50_rs, true, SheetCell::Right, 2, 0xC00000}},
                 {{"05/02/2005"}, {"12-A"}, {"12/2005"}}}};
    Export_Spread_To_Excel(session, sheet, "");
    EXPECT_THAT(Cells(), ElementsAre("A1'01-04-2024.", "A2'=1+1", "B2'001234567890123456789", "C2=1500.5",
                                     "A3'05-02-2005.", "B3'12-A", "C3'12/2005"));
    EXPECT_THAT(Part("xl/workbook.xml").toStdString(), HasSubstr("name=\"Temp\""));
    EXPECT_THAT(Part("xl/styles.xml").toStdString(),
                testing::AllOf(HasSubstr("<b/>"), HasSubstr("FFC00000"), HasSubstr("horizontal=\"right\"")));
    EXPECT_FALSE(QFileInfo(QFileInfo(launcher.opened.last()).path()).permissions() &
                 (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(ExportTest, LeavesOutWhatIsHiddenAndMarksRepeats)
{
    const SheetCell check{.value = "Yes", .isCheckBox = true};
    // Repeats are found in any case, so b under B becomes -//-, but a repeated check box or
    // heading becomes a blank. The second column does not merge and keeps its x. Row C moves up to
    // 4, as the hidden row leaves no gap.
    const Sheet sheet{
        .header = {{"Pay"}, {"PAY"}, {"Hidden"}, {"Kind"}},
        .rows = {{{"B"}, {"x"}, {"-"}, check}, {{"b"}, {"x"}, {"-"}, check}, {{"gone"}}, {{"C"}}},
        .hiddenRows = {2},
        .hiddenColumns = {2},
        .mergingColumns = {0, 3},
        .headerMerges = true};
    Export_Spread_To_Excel(session, sheet, "Temp");
    EXPECT_THAT(Cells(), ElementsAre("A1'Pay", "B1' ", "C1'Kind", "A2'B", "B2'x", "C2'Yes", "A3'-//-", "B3'x",
                                     "C3' ", "A4'C"));
}

TEST_F(ExportTest, ExportsALongSheetWithoutItsHeader)
{
    // 33,000 rows go past 32,767, the largest signed 16-bit number. Without the header the data
    // starts in row 1, so the last row is 33000.
    Export_Spread_To_Excel(session, {{{"Head"}}, std::vector<SheetRow>(33'000, {{"x"}})}, "Temp", true);
    const QStringList cells = Cells();
    EXPECT_EQ(cells.first(), "A1'x");
    EXPECT_EQ(cells.last(), "A33000'x");
}

TEST_F(ExportTest, CopiesEveryColumnOfAListUnchanged)
{
    struct Line {
        QString text;
        Currency pay;
    };
    using C = GridColumn<Line>;
    List<Line> list("list", {C::Text("Joined", 0, &Line::text), C::Number("Pay", 900, &Line::pay)});
    // Unlike in a sheet, the date text is not rewritten here.
    list.Set_Rows({{"05/02/2005", 12}});
    Export_ListView_To_Excel(session, list, "Temp");
    EXPECT_THAT(Cells(), ElementsAre("A1'Joined", "B1'Pay", "A2'05/02/2005", "B2=12"));
}

TEST_F(ExportTest, SaysWhenItFailsOrNothingOpensTheWorkbook)
{
    prompts.Expect("Error : ...");
    // Excel allows no square brackets in a sheet name.
    Export_Spread_To_Excel(session, {}, "Bad[name]");
    EXPECT_THAT(launcher.opened, IsEmpty());

    launcher.succeeds = false;
    prompts.Expect("No program opens workbooks here...");
    Export_Spread_To_Excel(session, {}, "Temp");
    // The message ends with the path, and the file stays, so the user can still open it by hand.
    EXPECT_TRUE(prompts.shown.last().endsWith(launcher.opened.last()));
    EXPECT_TRUE(QFile::exists(launcher.opened.last()));
}

} // namespace
