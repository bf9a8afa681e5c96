/*
 * Starts the program on folders prepared in different states and checks whether the start
 * succeeds, which boxes appear and what is left on disk. The session in `started` is separate from
 * the fixture's own but shares its clock, prompts and launcher. Tests that replace, rename or
 * remove the fixture's database file close its databases first and then start on the same folder.
 */
#include "shell/screens/StartUp.h"
#include "core/Client.h"
#include "database/FirstStart.h"
#include "shell/Login.h"
#include "support/DataTest.h"
#include "support/Driving.h"
#include "support/FileContent.h"

class StartUpTest : public DataTest {
protected:
    // The new session stays in `started` even when the start is refused; the next call replaces
    // it.
    bool Start(const QString& home, const QString& client = {})
    {
        started.reset();
        started.emplace(Installation{.folder = home, .clientName = client}, clock, prompts, launcher);
        return Open_Installation(*started);
    }

    std::optional<Session> started;
};

TEST_F(StartUpTest, AFirstStartCreatesTheCurrentYearUnlessCancelled)
{
    const QString home = folder.filePath("new");
    // 31 March 2026 still belongs to the year that began in April 2025, hence Payroll2025 below.
    clock.now.setDate({2026, 3, 31});
    prompts.Expect_Modal("frmFirstStart", [](QWidget& form) { Click(form, "cmdCancel"); });
    EXPECT_FALSE(Start(home));
    EXPECT_FALSE(QFile::exists(home));

    prompts.Expect_Modal("frmFirstStart", [&](QWidget& form) {
        Type(form, "txtPassword", "one");
        prompts.Expect("The two passwords differ.");
        // The newline presses Enter, which submits the form: "two" differs from "one" and brings
        // the message, then the next line types over it and goes through.
        Type(form, "txtPWVerify", "two\n");
        Type(form, "txtPWVerify", "one\n");
    });
    ASSERT_TRUE(Start(home));
    EXPECT_EQ(started->gsDBPath, home + "/Data/Payroll2025.MDB");
    EXPECT_EQ(Log_In(*started, "Administrator", "one"), LoginResult::Accepted);
}

TEST_F(StartUpTest, AForeignDamagedOrMissingYearFileEndsWithOneBox)
{
    Db().Execute("DROP TABLE OverTime");
    // A view now answers to the table's name, so looking for the name alone would still find it.
    Db().Execute("CREATE VIEW OverTime AS SELECT * FROM Incentives");
    session.Close_Databases();
    const QByteArray foreign = Content_Of(session.gsDBPath);
    prompts.Expect("Main Module: Error in Set_Basic_Values()...");
    EXPECT_FALSE(Start(folder.path()));
    // Compared inside EXPECT_TRUE so that a failure does not print two whole database files.
    EXPECT_TRUE(Content_Of(session.gsDBPath) == foreign);

    Put_Content(session.gsDBPath, "damaged");
    prompts.Expect("Main Module: Error in Set_Basic_Values()...");
    EXPECT_FALSE(Start(folder.path()));
    EXPECT_EQ(Content_Of(session.gsDBPath), "damaged");

    QFile::remove(session.gsDBPath);
    prompts.Expect("Database file is missing. Please restore the database file.\r\n" + session.gsDBPath);
    EXPECT_FALSE(Start(folder.path()));
    EXPECT_FALSE(QFile::exists(session.gsDBPath));
}

// Such a file was never a year's, and may have no year label.
TEST_F(StartUpTest, ASingleFileInAnyLetterCaseWorksAndCanNameTheClient)
{
    Add_Firm("HALVERIN");
    Db().Execute("DROP TABLE YearCode");
    session.Close_Databases();
    QFile::remove(session.gsGeneralDBPath);
    QFile::rename(session.gsDBPath, folder.filePath("Data/PAYROLL.MDB"));
    ASSERT_TRUE(Start(folder.path(), "Corvelmar"));
    EXPECT_FALSE(started->gbGeneralDB);
    EXPECT_TRUE(started->Current_Client().Has_Commissions());
}

TEST_F(StartUpTest, EachInstallationKeepsItsOwnMonthAndYear)
{
    const QString other = folder.filePath("other");
    Create_Installation(Installation{.folder = other}, 2025, "sample");
    session.Set_Viewed_Month({2026, 6, 1});

    ASSERT_TRUE(Start(other));
    // June 2026 was set for the fixture's folder and must not show here; January 2002 is the
    // default.
    EXPECT_EQ(started->Viewed_Month(), QDate(2002, 1, 1));
    EXPECT_EQ(started->settings.value("Financial Year/ClosingDate").toString(), "31/03/2026");
    started->Set_Viewed_Month({2025, 3, 1});

    ASSERT_TRUE(Start(folder.path()));
    EXPECT_EQ(started->Viewed_Month(), QDate(2026, 6, 1));
    EXPECT_EQ(started->settings.value("Financial Year/ClosingDate").toString(), "31/03/2025");
    ASSERT_TRUE(Start(other));
    EXPECT_EQ(started->Viewed_Month(), QDate(2025, 3, 1));
    EXPECT_TRUE(QFile::exists(other + "/Settings.ini"));
}

TEST_F(StartUpTest, ARememberedYearOrMonthOutOfRangeFallsBackToTheDefault)
{
    // Year and month fall back separately: 999 with June gives June 2002, while 2024 with an
    // unknown month gives January 2024. The years 1000 and 9999 are the outermost ones accepted.
    const std::tuple<const char*, const char*, QDate> cases[] = {
        {"1000", "June", {1000, 6, 1}},  {"9999", "Dec", {9999, 12, 1}}, {"999", "June", {2002, 6, 1}},
        {"10000", "June", {2002, 6, 1}}, {"", "June", {2002, 6, 1}},     {"2024", "Smarch", {2024, 1, 1}},
    };
    for (const auto& [year, month, shown] : cases) {
        session.settings.setValue("Viewed/Year", year);
        session.settings.setValue("Viewed/Month", month);
        EXPECT_EQ(session.Viewed_Month(), shown) << year << " " << month;
    }
}
