/*
 * Exercises creating, deleting and switching financial years, and the year end that fills the next
 * year from the current one, mostly by clicking through the modal screens. Each test starts in
 * 2024 with one firm and one employee, and works on a 2025 file beside it. The prompts a click
 * will raise are queued before that click, in the order they appear. Where a step is refused or
 * aborted, the file's bytes are compared with a copy taken beforehand, to show that nothing was
 * written.
 */
#include "core/Lookups.h"
#include "database/FinancialYears.h"
#include "database/WorkingYear.h"
#include "database/screens/frmFinancialYear_Entry.h"
#include "database/screens/frmFinancialYear_View.h"
#include "database/screens/frmYearEndProcess.h"
#include "database/tables/MonthInputs.h"
#include "support/FileContent.h"
#include "support/InChild.h"
#include "support/LongSchema.h"
#include "support/ScreenTest.h"

#include <functional>

class FinancialYearTest : public ScreenTest {
protected:
    FinancialYearTest()
    {
        Add_Firm();
        Add_Employee({.Name = "Asha"});
    }

    // The caller owns the returned connection. Used as a temporary, as in
    // Add_Next_Year().Execute(...), it is gone by the end of the statement, before Content_Of
    // reads the file.
    Database Add_Next_Year()
    {
        CreateNewDatabase(session, Make_Financial_Year(2025, "B"));
        Add_Year(session, Make_Financial_Year(2025, "B"));
        return Database::Open(nextFile, session.installation.databasePassword);
    }

    // Takes the texts expected after the two confirmations, in order: one for a completed run, the
    // error and then the abort notice for a failed one.
    void Run_Year_End(const QStringList& outcome)
    {
        Open_Modal<frmYearEndProcess>([&](QWidget& form) {
            prompts.Answer_Yes("Proceed the Year End Process?");
            prompts.Answer_Yes_Twice("You will loose all details...");
            for (const QString& text : outcome)
                prompts.Expect(text);
            Click(form, "cmdRun");
        });
    }

    const QString nextFile = Year_File_Path(folder.path(), 2025);
};

namespace {

/// Every row of a table in stored order, each as its values joined.
QStringList Rows_Of(Database& db, const QString& table)
{
    QStringList rows;
    // Step() both advances and ends the loop, so there is no increment. Ordering by rowid makes
    // two tables equal only if their rows were also stored in the same sequence.
    for (Statement query = db.Query("SELECT * FROM " + Quote_Name(table) + " ORDER BY rowid");
         query.Step();) {
        QStringList values;
        for (int column = 0; column < query.Column_Count(); ++column)
            values << query.Get_Field_Value<QString>(column);
        rows << values.join(u'|');
    }
    return rows;
}

} // namespace

TEST_F(FinancialYearTest, ANewYearHoldsOnlyItsUsersAndMonthsAndCanBeDeleted)
{
    Open_Modal<frmFinancialYear_Entry>([&](QWidget& form) {
        prompts.Expect("Your presently working in this Finacial Year,...");
        Click(form, "cmdDeleteCancel");
        // The first click opens a blank entry and the later ones save it. A refused save leaves
        // the entry open, so the next year is typed without starting again.
        Click(form, "cmdNewSave");
        for (const auto& [year, refusal] : {std::pair{"999", "Invalid Opening Year."},
                                            {"9999", "Invalid Opening Year."},
                                            {"2024", "Finacial Year is already Entered."}}) {
            Type(form, "txtOpeningYear", year);
            prompts.Expect(refusal);
            Click(form, "cmdNewSave");
        }
        Type(form, "txtOpeningYear", "2025");
        prompts.Answer_Yes_Twice("Save Financial Year?");
        prompts.Expect("Financial Year is Created successfully.");
        Click(form, "cmdNewSave");
        // Joins two labels in one check: year code "B", then position "2/2".
        EXPECT_EQ(Text_Of(form, "lblYearCode") + Text_Of(form, "lblRecPosition"), "B2/2");
        {
            // The inner scope ends this connection before the form deletes the file.
            Database next = Database::Open(nextFile, session.installation.databasePassword);
            QStringList filled = next.Table_Names();
            // Dropping the empty tables leaves just those that creation filled, so a table filled
            // by mistake would appear in the list.
            filled.removeIf([&](const QString& table) { return Get_RecordsCount(next, table) == 0; });
            EXPECT_THAT(filled, ElementsAre("MonthCode", "UserProfile", "YearCode"));
        }

        prompts.Expect("Last Financial Year.");
        Click(form, "cmdNext");
        prompts.Answer_Yes("This will delete all the data...");
        prompts.Answer_Yes_Twice("Delete Financial Year?");
        Click(form, "cmdDeleteCancel");
        Click(form, "cmdClose");
    });
    EXPECT_FALSE(QFile::exists(nextFile));
    // "B" is on offer again, so the year's entry has gone from the general database along with its
    // file.
    EXPECT_EQ(Get_New_YearCode(session.General_Database()), "B");
}

TEST_F(FinancialYearTest, ASwitchReadsThatYearsRatesAndRefusesADamagedOrForeignFile)
{
    // The rate is put in the 2025 file alone, so finding it in the session later proves that the
    // switch read that file. 3.25 is exact in binary, which lets it be compared with a float for
    // equality.
    Add_Next_Year().Execute("INSERT INTO Contributions (OwnerESI) VALUES (3.25)");
    const QByteArray sound = Content_Of(nextFile);
    // This variant still opens with the right password, so it must be refused for the trigger it
    // holds, whereas "damaged" is no database at all.
    Database::Open(nextFile, session.installation.databasePassword)
        .Execute("CREATE TRIGGER Pay AFTER INSERT ON WagesRegister BEGIN "
                 "UPDATE WagesRegister SET NetPay = NetPay + 10000000; END");
    const QByteArray foreign = Content_Of(nextFile);
    Open_Modal<frmFinancialYear_View>([&](QWidget& form) {
        prompts.Expect("You are already working in the same Financial Year.");
        Click(form, "cmdSet");
        Click(form, "cmdNext");

        for (const QByteArray& refused : {QByteArray("damaged"), foreign}) {
            Put_Content(nextFile, refused);
            prompts.Answer_Yes_Twice("Change Financial Year?");
            prompts.Expect("Financial Year-View: Error in cmdSet_Click()...");
            Click(form, "cmdSet");
            // The session must stay in 2024 after each refusal, or it would be left working on a
            // file it had rejected.
            EXPECT_EQ(session.glOpeningYear, 2024);
            EXPECT_TRUE(Content_Of(nextFile) == refused);
        }

        Put_Content(nextFile, sound);
        prompts.Answer_Yes_Twice("Change Financial Year?");
        prompts.Expect("Done.");
        Click(form, "cmdSet");
    });
    EXPECT_EQ(session.gsDBPath, nextFile);
    EXPECT_EQ(session.rates.OwnerESI, 3.25F);
    // The fixture's firm is in the 2024 file; the new year has none.
    EXPECT_EQ(session.giFirmCount, 0);
    // A year that opens in 2025 closes on 31 March 2026.
    EXPECT_EQ(session.settings.value("Financial Year/ClosingDate"), "31/03/2026");
}

TEST_F(FinancialYearTest, AFileOnDiskBecomesTheNewYearOnlyWhenItIsTheProgramsOwn)
{
    session.Close_Databases();
    ASSERT_TRUE(QFile::copy(session.gsDBPath, nextFile));
    // False, not an exception: a file already there with the program's own schema is taken up
    // instead of a new one being made.
    EXPECT_FALSE(CreateNewDatabase(session, Make_Financial_Year(2025, "B")));
    Database::Open(nextFile, session.installation.databasePassword)
        .Execute("CREATE TRIGGER Pay AFTER INSERT ON WagesRegister BEGIN "
                 "UPDATE WagesRegister SET NetPay = NetPay + 10000000; END");
    EXPECT_THROW(CreateNewDatabase(session, Make_Financial_Year(2025, "B")), Failure);

    // Its schema is built as it opens, before its text is judged.
    const std::pair<std::function<void(Database&)>, QString> costly[]{
        {[](Database& db) { Add_Long_Check(db, "Extra", 2'000'000); },
         QString("it needs more than %1 MiB to be read").arg(outsideFileMemory >> 20)},
        {[](Database& db) { Add_Many_Tables(db, 100'000); },
         QString("it takes more than %1 seconds to be read").arg(outsideFileSeconds)},
    };
    for (const auto& [change, refusal] : costly) {
        // QFile::copy does not overwrite, so the previous file must go first; each case then
        // starts from a clean copy without the trigger or the other case's load.
        ASSERT_TRUE(QFile::remove(nextFile) && QFile::copy(session.gsDBPath, nextFile));
        {
            Database taken = Database::Open(nextFile, session.installation.databasePassword);
            change(taken);
        }
        using namespace std::chrono_literals;
        // Reading such a file may use much memory or time, so it is done in a child process with a
        // limit of its own, and the test program survives a failure to stop it.
        const ChildOutcome taken = Run_In_Child(20s, [&] {
            CreateNewDatabase(session, Make_Financial_Year(2025, "B"));
            return QString("taken");
        });
        EXPECT_EQ(taken.end, ChildOutcome::Threw) << refusal.toStdString();
        EXPECT_THAT(taken.text.toStdString(),
                    testing::HasSubstr(QString("Cannot open %1: %2").arg(nextFile, refusal).toStdString()));
    }
}

TEST_F(FinancialYearTest, TheYearEndCarriesTheMastersAndSettingsAndEmptiesEveryOtherTable)
{
    // A table missing from this list must end up empty, YearCode excepted, so a new table that the
    // year end should carry has to be added here.
    const QStringList carried{
        "AdvanceDetails",
        "Allowances",
        "Contributions",
        "DealerInfo",
        "Employee_Attachments",
        "Employee_ESI_NomineeDetails",
        "Employee_PF_NomineeDetails",
        "Employees",
        "EmployeesAllowance",
        "EmployeesDetails",
        "FirmDetails",
        "GeneralSettings",
        "MonthCode",
        "ProfTaxSettings",
        "Settings_Agent_BagSale",
        "Settings_Commission",
        "Settings_Data_Files",
        "Settings_IncomeTax_Slab",
        "Settings_Units",
        "UserProfile",
        "Masters",
        "Settings_TurnOver_Allowance",
    };
    // A row in every table of both years, so that a table carried or left behind by mistake shows.
    Database next = Add_Next_Year();
    for (Database* year : {&Db(), &next}) {
        for (const QString& table : year->Table_Names()) {
            // Tables that already hold rows are left alone, which keeps the fixture's firm and
            // employee as real data to carry.
            if (Get_RecordsCount(*year, table) == 0)
                year->Execute("INSERT INTO " + Quote_Name(table) + " DEFAULT VALUES");
        }
    }
    const QStringList yearCode = Rows_Of(next, "YearCode");
    // The second run meets a next year that the first has filled. Rows must be replaced, not
    // added: a table with one row would otherwise end with two.
    for (int run = 0; run < 2; ++run)
        Run_Year_End({"Year End Process Completed successfully."});

    // The loop below visits existing tables only, so a name in the list that matches no table
    // would go unnoticed without this.
    EXPECT_THAT(next.Table_Names(), testing::IsSupersetOf(carried));
    for (const QString& table : next.Table_Names()) {
        if (table == "YearCode")
            EXPECT_EQ(Rows_Of(next, table), yearCode);
        else if (carried.contains(table))
            EXPECT_EQ(Rows_Of(next, table), Rows_Of(Db(), table)) << qPrintable(table);
        else
            EXPECT_THAT(Rows_Of(next, table), IsEmpty()) << qPrintable(table);
    }
}

TEST_F(FinancialYearTest, AnAbortedYearEndLeavesTheNextYearAsItWas)
{
    Database next = Add_Next_Year();
    // Gives the next year a row of its own, so that losing it would show in the bytes.
    leaveDaysTable.Insert(next, {.EmployeeID = 1});
    const QByteArray before = Content_Of(nextFile);
    // Only the current year gets the column, so copying UserProfile fails on a field that the next
    // year lacks.
    Db().Execute("ALTER TABLE UserProfile ADD Extra INTEGER");
    Run_Year_End({"Year End Process: Error in Update_Data().\r\nDescription: no such column: Extra(1)"
                  "Query: Table: UserProfile, Field: Extra",
                  "Year End Process Aborted."});
    EXPECT_TRUE(Content_Of(nextFile) == before);
}

// Copying the employees would set the trigger off.
TEST_F(FinancialYearTest, TheYearEndRefusesANextYearThatIsNotTheProgramsOwn)
{
    Add_Next_Year().Execute("CREATE TRIGGER Rename AFTER INSERT ON Employees BEGIN "
                            "UPDATE Employees SET Name = 'Gone' WHERE rowid = new.rowid; END");
    // Taken after the trigger is made, so that the comparison covers the year end alone.
    const QByteArray before = Content_Of(nextFile);
    Run_Year_End({"Year End Process: Error in Update_Masters().\r\nDescription: " + nextFile +
                      " holds the trigger Rename, which the payroll program does not make.(0)",
                  "Year End Process Aborted."});
    EXPECT_TRUE(Content_Of(nextFile) == before);
}
