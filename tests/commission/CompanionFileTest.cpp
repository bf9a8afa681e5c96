#include "commission/CompanionFile.h"
#include "CommissionTest.h"
#include "commission/AccessExport.h"
#include "commission/AdvanceImport.h"
#include "commission/BillIncentive.h"
#include "support/InChild.h"
#include "support/LongSchema.h"

#include <iostream>
#include <random>
#include <sys/stat.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class CompanionFileTest : public CommissionTest {
protected:
    ImportWatch watch{clock};
};

TEST(TextTable, KeepsNullsQuotesAndLineBreaksAndRefusesWhatIsMalformed)
{
    std::vector<TextRow> rows;
    const RowReader keep = [&](const TextRow& row) { rows.push_back(row); };
    Read_Text_Table("A,Memo,B\n1,\"x,\n\"\"y\"\"\",\n2,\"\",\"ರವಿ\"\n", {"b", "MEMO"}, keep);
    EXPECT_THAT(rows, ElementsAre(TextRow{std::nullopt, "x,\n\"y\""}, TextRow{"ರವಿ", ""}));

    for (const char* csv : {"", "A\n1\n", "A,B\n1\n", "A,B\n1,2,3\n", "A,B\n1,\"open\n", "A,B\n1,2"})
        EXPECT_THROW(Read_Text_Table(csv, {"B"}, keep), Failure) << csv;
}

TEST_F(CompanionFileTest, AReaderThatCrashesHangsOrComplainsIsAFailure)
{
    const QString file = Access_File("any.mdb");
    const auto exportWith = [&](const QByteArray& script, std::chrono::milliseconds limit) {
        Use_Export("echo A\n" + script);
        return Export_Access_Table(file, "Bill", limit, 100);
    };

    using namespace std::chrono_literals;
    EXPECT_EQ(exportWith("echo 1", 30s), "A\n1\n");
    for (const char* script : {"kill -KILL $$", "exit 1", "echo bad page >&2", "exec yes >&2", "exec yes 1"})
        EXPECT_THROW(exportWith(script, 30s), Failure) << script;
    EXPECT_THROW(exportWith("exec sleep 600", 100ms), Failure);
}

TEST_F(CompanionFileTest, AFileThatIsNoFileIsRefusedUnread)
{
    const QString pipe = folder.filePath("pipe.mdb");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("zero.mdb")));
    for (const QString& path : {pipe, folder.filePath("zero.mdb"), folder.path()})
        EXPECT_THAT(
            [&] { CompanionFile file(path, session.installation.databasePassword, watch); },
            testing::ThrowsMessage<Failure>(testing::HasSubstr((path + " is not a file.").toStdString())));
}

TEST_F(CompanionFileTest, MutatedFilesGiveAnErrorOrAResultButNeverACrash)
{
    SKIP_WITHOUT_SAMPLES();
    const QByteArray sound = Bytes_Of(Sample("Billing2024.MDB"));
    const std::vector<Payee> employees = Load_Working_Employees(Db(), {firm, june});
    const CommissionSet rates{.Bill_Incentive_On = "Kg", .Bill_Incentive_Value = 1};
    constexpr int page = 4096;
    constexpr int runs = 40;
    std::mt19937 random(2024);
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        QByteArray bytes = sound;
        // Every other run aims at the heads of the pages, which say where the rows lie.
        for (int hit = 0; hit < 60; ++hit)
            bytes[random() % (bytes.size() / page) * page + random() % (run % 2 ? page : 64)] =
                char(random());
        if (run % 8 == 0)
            bytes.truncate(random() % bytes.size());
        const DataSet billing{Sample("BillingGeneral.mdb"), Write_File("mutated.mdb", bytes), "unused"};
        try {
            ImportWatch import(clock);
            std::ignore = Fill_Advance({}, employees, billing, import, june);
            std::ignore = Fill_Bill_SalesPerson_Incentive({{employees[0]}}, rates, billing, import, june);
        } catch (const Failure&) {
            ++failures;
        }
        EXPECT_TRUE(Bytes_Of(billing.year) == bytes);
    }
    EXPECT_GE(failures, runs / 8);
}

// Another product's file, under a password anyone may know: only its tables are read, never SQL that it
// brings. Unjudged, neither view ended within the five seconds given.
TEST_F(CompanionFileTest, AFileInOurFormatThatHoldsMoreThanTablesIsRefusedUnread)
{
    const QString slow = "instr(printf('%.*c', 4000000, 'a'), printf('%.*c', 2000000, 'a') || 'b')";
    const std::pair<QStringList, const char*> cases[]{
        {{"CREATE VIEW Bill AS WITH RECURSIVE c(BillNo) AS (SELECT 1 UNION ALL SELECT BillNo + 1 FROM c) "
          "SELECT BillNo, BillNo AS rowid FROM c"},
         "the view Bill"},
        {{"CREATE VIEW Bill AS SELECT " + slow + " AS BillNo, 1 AS rowid"}, "the view Bill"},
        {{"CREATE TABLE Bill (BillNo)", "INSERT INTO Bill VALUES (1)",
          "CREATE TRIGGER Grow AFTER INSERT ON Bill BEGIN SELECT 1; END"},
         "the trigger Grow"},
        {{"CREATE TABLE Bill (BillNo)",
          "CREATE INDEX Slow ON Bill (instr(printf('%.*c', 4000000, 'a'), BillNo))"},
         "the index Slow"},
        {{"CREATE TABLE Bill (BillNo)", "CREATE INDEX Some ON Bill (BillNo) WHERE BillNo > 0"},
         "the index Some"},
    };
    int made = 0;
    for (const auto& [statements, what] : cases) {
        const QString path = folder.filePath(QString("hostile%1.db").arg(++made));
        {
            Database db = Database::Create(path, session.installation.databasePassword);
            for (const QString& statement : statements)
                db.Execute(statement);
        }
        const QByteArray bytes = Bytes_Of(path);
        using namespace std::chrono_literals;
        const ChildOutcome read = Run_In_Child(5s, [&] {
            Database copy = Database::In_Memory();
            CompanionFile(path, session.installation.databasePassword, watch)
                .Copy_Table(copy, "Bill", {{"BillNo"}});
            return QString("read");
        });
        EXPECT_EQ(read.end, ChildOutcome::Threw) << what << ": " << read.text.toStdString();
        EXPECT_THAT(read.text.toStdString(),
                    AllOf(HasSubstr(path.toStdString()), HasSubstr(what), HasSubstr("only tables")));
        EXPECT_TRUE(Bytes_Of(path) == bytes) << what;
    }

    // What a product's own file has: keys, and the engine's tables and indexes for them.
    const QString sound = Make_File(
        "sound.db", "CREATE TABLE Bill (Code INTEGER PRIMARY KEY AUTOINCREMENT, BillNo TEXT UNIQUE);"
                    "CREATE INDEX BillByNumber ON Bill (BillNo DESC, Code);"
                    "INSERT INTO Bill (BillNo) VALUES ('B7')");
    Database copy = Database::In_Memory();
    CompanionFile(sound, session.installation.databasePassword, watch)
        .Copy_Table(copy, "Bill", {{"BillNo", CompanionColumn::Text}});
    EXPECT_EQ(copy.Value<QString>("SELECT BillNo FROM Bill"), "B7");
}

// The engine builds the whole schema as the key is tried, before its text can be judged: a file with one
// CHECK of 10,000,000 items took 1.2 GB and was read, one of 150,000 tables 37 s before it was refused. The
// memory is given back to the next statement.
TEST_F(CompanionFileTest, AFileInOurFormatWhoseSchemaWouldTakeMoreMemoryOrTimeThanAnyProductsFileIsRefused)
{
    const std::pair<std::function<void(Database&)>, QString> costly[]{
        {[](Database& db) { Add_Long_Check(db, "Extra", 2'000'000); },
         QString("it needs more than %1 MiB to be read").arg(outsideFileMemory >> 20)},
        {[](Database& db) { Add_Many_Tables(db, 100'000); },
         QString("it takes more than %1 seconds to be read").arg(outsideFileSeconds)},
    };
    int made = 0;
    for (const auto& [change, refusal] : costly) {
        const QString path = Make_File(QString("long%1.db").arg(++made),
                                       "CREATE TABLE Bill (BillNo);INSERT INTO Bill VALUES (1)");
        {
            Database db = Database::Open(path, session.installation.databasePassword);
            change(db);
        }
        using namespace std::chrono_literals;
        const ChildOutcome read = Run_In_Child(20s, [&] {
            Database copy = Database::In_Memory();
            try {
                CompanionFile(path, session.installation.databasePassword, watch)
                    .Copy_Table(copy, "Bill", {{"BillNo"}});
            } catch (const Failure& failure) {
                return failure.description +
                       QString("\n%1 bytes")
                           .arg(copy.Value<int>("SELECT length(randomblob(?))", {2 * outsideFileMemory}));
            }
            return QString("read");
        });
        EXPECT_EQ(read.end, ChildOutcome::Returned) << read.text.toStdString();
        EXPECT_EQ(read.text,
                  QString("Cannot open %1: %2\n%3 bytes").arg(path, refusal).arg(2 * outsideFileMemory));
    }
}

// As a report template's SQL: a read that runs on is stopped, and so is a text beyond what a report holds.
TEST_F(CompanionFileTest, AFileInOurFormatIsReadWithinTheLimitsOfTemplateSql)
{
    const QString path = Make_File("limits.db", "CREATE TABLE Bill (BillNo, Name);"
                                                "INSERT INTO Bill VALUES (1, printf('%.*c', 8388609, 'a'))");
    const auto reading = [&](const std::vector<CompanionColumn>& columns) {
        return [&, columns] {
            Database copy = Database::In_Memory();
            CompanionFile(path, session.installation.databasePassword, watch)
                .Copy_Table(copy, "Bill", columns);
        };
    };
    EXPECT_THAT(
        reading({{"BillNo"}, {"Name", CompanionColumn::Text}}),
        ThrowsMessage<Failure>(AllOf(HasSubstr(path.toStdString()), HasSubstr("longer than 8388608"))));
    EXPECT_NO_THROW(reading({{"BillNo"}})());

    {
        Database db = Database::Open(path, session.installation.databasePassword);
        db.Execute("UPDATE Bill SET Name = 'x'");
        db.Execute("INSERT INTO Bill WITH RECURSIVE n(x) AS (SELECT 2 UNION ALL SELECT x + 1 FROM n "
                   "WHERE x < 30000) SELECT x, 'x' FROM n");
    }
    clock.tick = std::chrono::minutes(1); // Each look at the clock finds a minute gone.
    EXPECT_THAT(reading({{"BillNo"}, {"Name", CompanionColumn::Text}}),
                ThrowsMessage<Failure>(AllOf(HasSubstr(path.toStdString()), HasSubstr("after 30 seconds"))));
}

// A stand-in mdb-export, first on the path, gives what a damaged or hostile file might: text without end,
// 500 MB of rows at once, or rows that take far more room once copied than as text. Each import is refused
// within its time and memory, wherever in its tables the flood comes.
TEST_F(CompanionFileTest, AnAccessExportIsRefusedOnceItGivesMoreThanAnImportMayHold)
{
    const QString file = Access_File("flood.mdb");
    const std::vector<Payee> employees = Load_Working_Employees(Db(), {firm, june});
    const auto advances = [&] {
        std::ignore = Fill_Advance({}, employees, {{}, file, "unused"}, watch, june);
    };
    const auto units = [&] { std::ignore = With_Inventory_Units({}, {{}, file, "unused"}); };
    const QByteArray accounts = "case $5 in CustomerDetails) echo Code,EmployeeCode; echo 21,1;; *)\n"
                                "echo Code,EntryDate,Amount,Mode,IsAdvance,CustomerDetailsCode\n";
    const testing::Matcher<std::string> exportRefusal = HasSubstr("mdb-export gave more than");
#ifdef __SANITIZE_ADDRESS__
    // Under the address sanitizer copying is so slow that the import's time may run out before its room does.
    const testing::Matcher<std::string> copyRefusal =
        testing::AnyOf(HasSubstr("would take more than"), HasSubstr("stopped after 30 seconds"));
    constexpr qint64 longestMs = 32'000;
#else
    const testing::Matcher<std::string> copyRefusal = HasSubstr("would take more than");
    constexpr qint64 longestMs = 15'000;
#endif
    const struct {
        const char* what;
        QByteArray script;
        std::function<void()> import;
        testing::Matcher<std::string> refusal;
    } cases[]{
        {"endless", accounts + "exec yes 1,2024-06-02,1,,1,21;; esac", advances, exportRefusal},
        {"500 MB", accounts + "yes 1,2024-06-02,1,,1,21 | head -n 23800000;; esac", advances, exportRefusal},
        {"empty rows", "echo Units; yes '' | head -n 15000000", units, copyRefusal},
    };
    for (const auto& [what, script, import, refusal] : cases) {
        Use_Export(script);
        using namespace std::chrono_literals;
        const Measured measured = Measure_In_Child(60s, [&] {
            import();
            return QString("imported");
        });
        std::cout << what << ": " << measured.milliseconds << " ms, " << measured.peakMiB << " MiB\n";
        EXPECT_EQ(measured.end, ChildOutcome::Returned) << what << ": " << measured.said;
        EXPECT_THAT(measured.said, AllOf(HasSubstr(file.toStdString()), refusal)) << what;
        EXPECT_LT(measured.milliseconds, longestMs) << what;
        EXPECT_LT(measured.peakMiB, 256) << what;
    }
}

// Its time covers the export, the reading and the copying of every table that an import reads. Each of these
// two tables alone would be given in a second and a half, within the two seconds that the import is given.
TEST_F(CompanionFileTest, AnImportOfAccessTablesEndsWithinItsTimeForAllItsTables)
{
    const QString file = Access_File("slow.mdb");
    Use_Export(
        "case $5 in CustomerDetails) echo Code,EmployeeCode; row=21,1;; *)\n"
        "echo Code,EntryDate,Amount,Mode,IsAdvance,CustomerDetailsCode; row=1,2024-05-02,1,,1,21;; esac\n"
        "for third in 1 2 3; do yes $row | head -n 1000; sleep 0.5; done");
    const std::vector<Payee> employees = Load_Working_Employees(Db(), {firm, june});
    using namespace std::chrono_literals;
    const Measured measured = Measure_In_Child(60s, [&] {
        ImportWatch import(Computer_Clock(), 2);
        std::ignore = Fill_Advance({}, employees, {{}, file, "unused"}, import, june);
        return QString("imported");
    });
    std::cout << measured.milliseconds << " ms, " << measured.peakMiB << " MiB\n";
    EXPECT_EQ(measured.end, ChildOutcome::Returned) << measured.said;
    EXPECT_THAT(measured.said, AllOf(HasSubstr("Cannot read Accounts of " + file.toStdString()),
                                     HasSubstr("did not finish")));
    EXPECT_GE(measured.milliseconds, 2'000);
    EXPECT_LT(measured.milliseconds, 3'000);

    // On the import's clock, where each look finds five seconds gone, copying the rows counts too; the hour
    // between opening the file and reading its table does not.
    clock.tick = std::chrono::seconds(5);
    const auto copying = [&](int rows) {
        Use_Export("echo BillNo; seq " + QByteArray::number(rows));
        ImportWatch import(clock);
        Database copy = Database::In_Memory();
        CompanionFile opened(file, "unused", import);
        clock.now = clock.now.addSecs(3600);
        opened.Copy_Table(copy, "Bill", {{"BillNo"}});
        return copy.Value<int>("SELECT COUNT(*) FROM Bill");
    };
    EXPECT_EQ(copying(3000), 3000);
    EXPECT_THAT([&] { std::ignore = copying(4000); },
                ThrowsMessage<Failure>(HasSubstr("stopped after 30 seconds")));
}
