#include "core/screens/Export.h"
#include "support/DataTest.h"

#include <QFileInfo>

#include <zip.h>

class ExportTest : public DataTest {
protected:
    ~ExportTest() override
    {
        for (const QString& path : launcher.opened)
            QFileInfo(path).dir().removeRecursively();
    }

    /// The XML of the sheet that was last opened.
    QByteArray Exported()
    {
        zip_t* archive = zip_open(QFile::encodeName(launcher.opened.last()).constData(), ZIP_RDONLY, nullptr);
        zip_file_t* file = zip_fopen(archive, "xl/worksheets/sheet1.xml", 0);
        QByteArray xml(16 << 20, '\0');
        xml.resize(zip_fread(file, xml.data(), xml.size()));
        zip_fclose(file);
        zip_discard(archive);
        return xml;
    }
};

TEST_F(ExportTest, OnlyAmountsAreNumbersAndNothingIsAFormula)
{
    Export_Spread_To_Excel(
        session, {{{"Head"}}, {{{"=1+1"}, {"0041220010000123456"}, {"5/2/2005"}, {"12-A"}, {1500.5_rs}}}},
        "");
    const QByteArray xml = Exported();
    for (const char* part : {"<t>Head</t>", "<t>=1+1</t>", "<t>0041220010000123456</t>", "<t>05-02-2005.</t>",
                             "<t>12-A</t>", "<v>1500.5</v>"})
        EXPECT_TRUE(xml.contains(part)) << part;
    EXPECT_FALSE(xml.contains("<f>"));
    EXPECT_FALSE(QFileInfo(QFileInfo(launcher.opened.last()).path()).permission(QFile::ReadOther));
}

TEST_F(ExportTest, ALongSheetIsWholeAndItsPathIsGivenWhenNothingOpensIt)
{
    launcher.succeeds = false;
    prompts.Expect("No program opens workbooks here...");
    Export_Spread_To_Excel(session, {{{"Head"}}, std::vector<SheetRow>(40'000, {{"x"}})}, "Long", true);
    EXPECT_TRUE(prompts.shown.last().endsWith("Long.xlsx"));
    EXPECT_EQ(Exported().count("<row "), 40'000);

    prompts.Expect("Error : ...");
    Export_Spread_To_Excel(session, {}, "no:colons");
}
