/*
 * Checks the small routines that the rest of the program leans on: amounts in words, client
 * variants, dates, stored text, lookups, and the reading of the installation and settings files.
 * The first groups are pure functions compared with fixed results. The lookup tests use a database
 * and a temporary folder, and put unusual things where a file is expected. The refusal must then
 * come as a Failure with an exact message, and not as a wait without end.
 */
#include "core/AmountInWords.h"
#include "core/Client.h"
#include "core/Dates.h"
#include "core/Lookups.h"
#include "core/RecordUse.h"
#include "core/StoredText.h"
#include "database/tables/Advances.h"
#include "database/tables/WorkTables.h"
#include "support/DataTest.h"
#include "support/FileContent.h"
#include "support/InChild.h"

#include <QLockFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

TEST(AmountInWords, GroupsTheIndianWay)
{
    // 10,500,011 splits into 1 crore (10,000,000), 5 lakh (500,000) and 11. Crore is the largest
    // group, so 1,000,000,000 is one hundred of them. Zero and negative amounts give no words.
    const std::pair<qint64, const char*> cases[]{
        {10'500'011, "One Crore Five Lakh Elevan Rupees Only )"},
        {12'345, "Twelve Thousand Three Hundred Fourty Five Rupees Only )"},
        {1'019, "One Thousand Ninenteen Rupees Only )"},
        {1'000'000'000, "One Hundred Crore Rupees Only )"},
        {0, ""},
        {-5, ""},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(Number_To_Words(amount), words);
}

TEST(Client, EachVariantBelongsToItsOwnClients)
{
    using Switch = bool (Client::*)() const;
    // The position in this list is the position in the strings below, so a switch added or moved
    // here needs the same change in every string. For example, 00001011000100 has its ones at 5,
    // 7, 8 and 12: travel, food and insurance, ESI on gross salary, the ignored allowance total,
    // and the wide wages register.
    const Switch switches[]{
        &Client::Is_Named_After_First_Firm,
        &Client::Has_Commissions,
        &Client::Has_OverTime,
        &Client::Proposes_Serial_Numbers,
        &Client::Has_Travel_Food_Insurance,
        &Client::Has_TurnOver_Allowance,
        &Client::Pays_ESI_On_Gross_Salary,
        &Client::Ignores_Allowance_Total,
        &Client::Requires_Month_Details,
        &Client::Allows_Excess_Leave,
        &Client::Prints_On_A5,
        &Client::Has_Wide_Wages_Register,
        &Client::Exports_Bank_Statements,
        &Client::Has_Bank_Letter,
    };
    // One character for each switch above, in its order; a name is compared in any case.
    const std::pair<const char*, const char*> clients[]{
        {"corvelmar", "10010000000001"},  {"Corvellan", "00010000000001"}, {"CORVELLIS", "00010000000001"},
        {"Halverin", "01100100111010"},   {"mossgard", "01000000111010"},  {"QUORVANE", "01101110101110"},
        {"q.t.lareno", "00001011000100"}, {"QT LARENO", "00000000000000"}, {"", "00000000000000"},
    };
    for (const auto& [name, expected] : clients) {
        const Client client(name);
        QString found;
        for (const Switch is : switches)
            found += (client.*is)() ? u'1' : u'0';
        EXPECT_EQ(found, expected) << name;
    }
}

TEST(Dates, OpenTheFinancialYearInApril)
{
    // The last day of March still belongs to the year that opened the April before.
    EXPECT_EQ(Get_Opening_Year({2025, 3, 31}), 2024);
    EXPECT_EQ(Get_Opening_Year({2025, 4, 1}), 2025);
}

TEST(StoredText, BringsEveryScriptBack)
{
    // The last name joins the code point just below the surrogates to the highest one in Unicode,
    // the edges where an encoding by units would break.
    for (const QString name : {"D'Souza & Co", "ಶಾರದಾ", "\uD7FF\U0010FFFF"}) {
        EXPECT_NE(Encode_Text(name), name);
        // The blanks put around the name do not come back: they are trimmed on the way.
        EXPECT_EQ(Decode_Text(Encode_Text(" " + name + " ")), name);
    }
}

TEST(Dates, CountSundaysAndNameQuarters)
{
    EXPECT_EQ(Get_Sundays_In_Month({2024, 3, 1}), 5); // Begins on a Friday.
    EXPECT_EQ(Get_Sundays_In_Month({2024, 8, 1}), 4); // On a Thursday.
    // Begins on a Sunday, but 28 days hold each weekday exactly four times.
    EXPECT_EQ(Get_Sundays_In_Month({2026, 2, 1}), 4);
    // March already counts in the first quarter here, although the financial year opens in April.
    EXPECT_EQ(Get_Quarter_Name(3), "1st Quarterly");
    EXPECT_EQ(Get_Quarter_Name(11), "3rd Quarterly");
    EXPECT_EQ(Get_Quarter_Name(2), "4th Quarterly");
}

using LookupsTest = DataTest;

TEST_F(LookupsTest, AnEmployeeIsInUseByHisAdvancesButNotByAWorkTable)
{
    // A row in the work table does not count as use, but an advance does. The answer is the name
    // of the table found, and the last argument lists tables to pass over, in any case.
    ledgerWorkTable.Insert(Db(), {.EmployeeID = 7});
    EXPECT_EQ(Is_TableID_Used(Db(), "EmployeeID", 7, {}), std::nullopt);
    advanceTable.Insert(Db(), {.EmployeeID = 7, .Type = "Payments", .Amount = 5000});
    advanceTable.Insert(Db(), {.EmployeeID = 7, .Type = "Receipts", .Amount = 1500});
    EXPECT_EQ(Is_TableID_Used(Db(), "EmployeeID", 7, {}), "AdvanceDetails");
    EXPECT_EQ(Is_TableID_Used(Db(), "EmployeeID", 7, {"advancedetails"}), std::nullopt);
    // Payments less receipts: 5000 - 1500.
    EXPECT_EQ(Get_Employee_Advnace_Balance(Db(), 7), 3500);
}

TEST_F(LookupsTest, TheInstallationFileKeepsAnyPasswordAndRefusesNonsense)
{
    const auto load = [&](const QByteArray& text) {
        QFile file(folder.filePath("Installation.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.close();
        return Installation::Load(folder.path());
    };
    // The password must come through whole. A reader that splits values at commas or takes a
    // semicolon for a comment would cut it.
    EXPECT_EQ(load("[General]\r\nDatabasePassword=a,b;c=d\r\n").databasePassword, "a,b;c=d");
    EXPECT_EQ(load("[ general ]\nclient_name = X\n# Access\nDatabasePassword=\"a b\"\n").databasePassword,
              "a b");
    EXPECT_THROW(load("[General\nClient_Name=X"), Failure);
    EXPECT_THROW(load("DatabasePassword="), Failure);

    // Line numbers start at 1 and count comments and blank lines too: in the third case the blank
    // line is 3 and [Printers] is 4. Setting names are compared in any case, which makes the last
    // case a repeat.
    const std::pair<QByteArray, const char*> cases[]{
        {"[General]\nClient_Name=X\n[Other]\nDatabasePassword=mine\n",
         "line 4: DatabasePassword stands under [Other], not under [General]."},
        {"[General]\n; the site's\nDatabasePasword=mine\n", "line 3: unknown setting DatabasePasword."},
        {"[General]\nClient_Name=X\n\n[Printers]\nLaser=1\n", "line 4: unknown section [Printers]."},
        {"[Printers]\n[General]\nClient_Name=X\n", "line 1: unknown section [Printers]."},
        {"[General]\nDatabasePassword=one\nClient_Name=X\ndatabasepassword = two\n",
         "lines 2 and 4: DatabasePassword is set twice."},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_THAT([&] { std::ignore = load(text); },
                    testing::ThrowsMessage<Failure>(testing::EndsWith(expected)))
            << text.toStdString();
}

// Each would hang the start, or read until memory runs out.
TEST_F(LookupsTest, AnInstallationFileThatIsNoFileOrTooLargeIsRefusedUnread)
{
    const QString path = folder.filePath("Installation.ini");
    const std::vector<std::pair<std::function<void()>, const char*>> cases{
        {[&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, "is not a file."},
        {[&] { ASSERT_TRUE(QFile::link("/dev/zero", path)); }, "is not a file."},
        {[&] { ASSERT_TRUE(QDir().mkdir(path)); }, "is not a file."},
        {[&] { Put_Content(path, QByteArray(";\n").repeated(600'000)); }, "holds more than 1048576 bytes."},
    };
    // A pipe, link or folder cannot be made where a file already stands.
    QFile::remove(path);
    for (const auto& [make, expected] : cases) {
        make();
        EXPECT_THAT(
            [&] { std::ignore = Installation::Load(folder.path()); },
            testing::ThrowsMessage<Failure>(testing::EndsWith((path + ' ' + expected).toStdString())));
        // This takes away a file, a pipe or the link itself, while a folder needs the rmdir that
        // follows.
        QFile::remove(path);
        QDir().rmdir(path);
    }
}

// Each would hang the start or the first save, read until memory runs out, or have the save put a
// regular file in the place of what the link leads to.
TEST_F(LookupsTest, ASettingsFileThatIsNoFileTooLargeOrLockedIsRefusedAndLeftAsItIs)
{
    const QString home = folder.filePath("other");
    const QString path = home + "/Settings.ini";
    const QString pipe = home + "/pipe";
    const QString lock = path + ".lock";
    std::optional<QLockFile> held; ///< As another running copy of the program holds it.
    const auto make_pipe = [](const QString& at) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
    };
    struct Case {
        std::function<void()> make;
        QString refusal;
        QString leftAlone; ///< A pipe that must still be one.
    };
    const std::vector<Case> cases{
        {[&] { make_pipe(path); }, path + " is not a file.", path},
        {[&] {
             make_pipe(pipe);
             ASSERT_TRUE(QFile::link(pipe, path));
         },
         path + " is not a file.", pipe},
        {[&] { ASSERT_TRUE(QDir().mkdir(lock)); }, lock + " is not a file."},
        {[&] { make_pipe(lock); }, lock + " is not a file.", lock},
        {[&] { ASSERT_TRUE(held.emplace(lock).tryLock()); }, "Cannot take the lock " + lock},
        {[&] { Put_Content(path, QByteArray(";\n").repeated(600'000)); },
         path + " holds more than 1048576 bytes."},
    };
    for (const auto& [make, refusal, leftAlone] : cases) {
        // The lock is let go before its folder is wiped, so that the next case starts without it.
        held.reset();
        QDir(home).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(home));
        make();
        // An open that blocks on a pipe would stop the whole test run. In a child it is cut off
        // after ten seconds and shows up as an outcome other than Threw. The child is also another
        // process, as the case of the held lock needs.
        const ChildOutcome outcome = Run_In_Child(10s, [&] {
            // A writer of its own keeps the opening of a linked pipe from waiting for one.
            std::ignore = ::open(QFile::encodeName(pipe).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            Session started(Installation{.folder = home}, clock, prompts, launcher);
            started.Set_Viewed_Month({2024, 4, 1});
            started.settings.sync();
            return QString("saved");
        });
        EXPECT_EQ(outcome.end, ChildOutcome::Threw) << refusal.toStdString();
        EXPECT_EQ(outcome.text, refusal);
        if (!leftAlone.isEmpty()) {
            // The pipe itself is looked at, also where the settings path was a link to it: a save
            // that had put a regular file there would fail this check.
            struct stat status {};
            EXPECT_TRUE(::stat(QFile::encodeName(leftAlone).constData(), &status) == 0 &&
                        S_ISFIFO(status.st_mode))
                << leftAlone.toStdString();
        }
    }

    // Through a link to a file, the file is written and the link stays.
    QDir(home).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(home));
    const QString kept = folder.filePath("kept.ini");
    Put_Content(kept, "[Viewed]\nMonth=June\n");
    ASSERT_TRUE(QFile::link(kept, path));
    // The session is a temporary and ends with this statement, before the file is read. The file
    // held no year at first, so finding one shows that the save went through the link.
    Session(Installation{.folder = home}, clock, prompts, launcher).Set_Viewed_Month({2024, 4, 1});
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_THAT(Content_Of(kept).toStdString(), testing::HasSubstr("Year=2024"));
}
