#include "commission/CompanionFile.h"
#include "CommissionTest.h"
#include "commission/AccessExport.h"
#include "commission/AdvanceImport.h"
#include "commission/BillIncentive.h"

#include <QScopeGuard>

#include <random>
#include <sys/stat.h>

using CompanionFileTest = CommissionTest;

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
    const QByteArray searchPath = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", searchPath); });
    qputenv("PATH", folder.path().toUtf8() + ':' + searchPath);
    const QString file = Write_File("any.mdb", QByteArray(4096, 0));
    const auto exportWith = [&](const QByteArray& script, std::chrono::milliseconds limit) {
        QFile::setPermissions(Write_File("mdb-export", "#!/bin/sh\necho A\n" + script),
                              QFile::Permissions(0x7000));
        return Export_Access_Table(file, "Bill", limit);
    };

    using namespace std::chrono_literals;
    EXPECT_EQ(exportWith("echo 1", 30s), "A\n1\n");
    for (const char* script : {"kill -KILL $$", "exit 1", "echo bad page >&2"})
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
            [&] { CompanionFile file(path, session.installation.databasePassword); },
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
            std::ignore = Fill_Advance({}, employees, billing, june);
            std::ignore = Fill_Bill_SalesPerson_Incentive({{employees[0]}}, rates, billing, june);
        } catch (const Failure&) {
            ++failures;
        }
        EXPECT_TRUE(Bytes_Of(billing.year) == bytes);
    }
    EXPECT_GE(failures, runs / 8);
}
