#include "core/Backup.h"
#include "core/Lookups.h"
#include "database/Restore.h"
#include "database/screens/BackupRestore.h"
#include "database/tables/CommissionSettings.h"
#include "database/tables/Wages.h"
#include "platform/sql/Transaction.h"
#include "support/DataTest.h"
#include "support/FileContent.h"
#include "support/Fingerprint.h"
#include "support/InChild.h"
#include "support/LongSchema.h"
#include "support/OldestForm.h"

#include <QRegularExpression>

#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

inline void PrintTo(const GeneralSettings& settings, std::ostream* out)
{
    *out << QStringList{settings.gsPrinter,
                        settings.gsPath_Picture,
                        settings.gsPath_Explorer,
                        settings.gsPath_PDF,
                        settings.gsPath_PageMaker,
                        settings.gsPath_Default_Browse,
                        settings.gsPath_Default_Download,
                        settings.gsPath_Dropbox_Folder,
                        settings.gsPath_Winrar_Application_File}
                .join(" | ")
                .toStdString();
}

class BackupTest : public DataTest {
protected:
    void Restore_From(const QString& path, const QString& outcome)
    {
        prompts.Answer_Yes("Use this option only if...");
        prompts.Choose(path);
        prompts.Answer_Yes("Data file already exists! overwrite?");
        prompts.Expect(outcome);
        Restore_Data(session);
    }

    void Close_Program(const QString& weekdayOutcome)
    {
        QDir(folder.path()).mkdir("Backup");
        prompts.Expect("Auto Data Backup Completed Successfully.\r\nPath: " +
                       folder.filePath("Backup/20240715.BPR"));
        prompts.Expect(weekdayOutcome);
        Auto_Backup_Data(session);
    }

    const QString backup = folder.filePath("copy.BPR");
};

TEST_F(BackupTest, ARestoreBringsBackTheRecordsAndTheRates)
{
    Add_Firm();
    prompts.Choose(backup);
    prompts.Expect("Data Backup Completed Successfully.");
    Backup_Data(session);

    Add_Firm("SECOND");
    session.rates.WorkerPF = 10;
    Restore_From(backup, "Restore Over.");
    EXPECT_EQ(Get_RecordsCount(Db(), "FirmDetails"), 1);
    EXPECT_EQ(session.giFirmCount, 1);
    EXPECT_EQ(session.rates.WorkerPF, 12);
}

TEST_F(BackupTest, ARestoredFileTakesNothingFromTheJournalOfTheFileItReplaces)
{
    Add_Firm();
    prompts.Choose(backup);
    prompts.Expect("Data Backup Completed Successfully.");
    Backup_Data(session);
    Add_Firm("SECOND");

    // A program that stopped in the middle of a save leaves its journal beside the working file.
    const QString journal = session.gsDBPath + "-journal";
    session.Close_Databases();
    const pid_t child = fork();
    if (child == 0) {
        Database db = Database::Open(session.gsDBPath, session.installation.databasePassword);
        db.Execute("PRAGMA cache_size = 1"); // So that the change reaches the file before any commit.
        db.Execute("BEGIN");
        db.Execute("DELETE FROM FirmDetails");
        db.Execute("CREATE TABLE Filler (Bytes)");
        db.Execute("INSERT INTO Filler VALUES (randomblob(1000000))");
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(QFile::exists(journal));

    Restore_From(backup, "Restore Over.");
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_EQ(Get_RecordsCount(Db(), "FirmDetails"), 1);
}

TEST_F(BackupTest, ABackupNeverReplacesADataFile)
{
    const QString yearFile = session.gsDBPath;
    ASSERT_TRUE(yearFile.endsWith("/Payroll2024.MDB"));
    for (const QString& target : {session.gsGeneralDBPath, yearFile}) {
        const QByteArray content = Content_Of(target);
        prompts.Choose(target);
        prompts.Answer_Yes("Data file already exists! overwrite?");
        prompts.Expect("Error while backup\rError ...");
        Backup_Data(session);
        EXPECT_TRUE(Content_Of(target) == content) << target.toStdString();
    }
}

TEST_F(BackupTest, WhatIsNoSoundBackupChangesNothing)
{
    const QByteArray sound = Content_Of(session.gsDBPath);
    Database::Create(folder.filePath("foreign"), "another password").Execute("CREATE TABLE Employees (ID)");
    // An index that disagrees with its table, under the schema's own text: told for a while that the index is
    // of another column, the engine leaves it alone while the employee changes.
    const QString damaged = folder.filePath("damaged");
    Put_Content(damaged, sound);
    const auto change_Unindexed = [&](const QString& statement, const QString& indexedColumn) {
        Database db = Database::Open(damaged, session.installation.databasePassword);
        db.Execute(statement);
        db.Execute("PRAGMA writable_schema = ON");
        db.Execute("UPDATE sqlite_master SET sql = ? WHERE name = 'AdvanceDetails_by_EmployeeID'",
                   {"CREATE INDEX AdvanceDetails_by_EmployeeID ON AdvanceDetails (" + indexedColumn + ")"});
    };
    change_Unindexed("INSERT INTO AdvanceDetails (ID, EmployeeID) VALUES (1, 1)", "ID");
    change_Unindexed("UPDATE AdvanceDetails SET EmployeeID = 2", "EmployeeID");
    for (const QByteArray& content :
         {QByteArray(), QByteArray("a letter"), sound.left(sound.size() / 2),
          Content_Of(folder.filePath("foreign")), Content_Of(session.gsGeneralDBPath), Content_Of(damaged)}) {
        Put_Content(backup, content);
        Restore_From(backup, "Error while Restore\rError ...");
        EXPECT_TRUE(Content_Of(session.gsDBPath) == sound);
    }
    EXPECT_THAT(QDir(folder.filePath("Data")).entryList(QDir::Files),
                ElementsAre("General.mdb", "Payroll2024.MDB"));

    // Reading them would wait, or go on, without end.
    const QString pipe = folder.filePath("pipe.BPR");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("zero.BPR")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.BPR"));
    for (const char* name : {"pipe.BPR", "zero.BPR", "folder.BPR"}) {
        Restore_From(folder.filePath(name),
                     "Error while Restore\rError 0 : " + folder.filePath(name) + " is not a file.");
        EXPECT_TRUE(Content_Of(session.gsDBPath) == sound);
    }
}

// The program makes no trigger or view, and only its own tables, columns and indexes. Anything else
// in a backup would go on working behind its back, or break every later start.
TEST_F(BackupTest, ABackupHoldingWhatTheProgramDoesNotMakeIsRefused)
{
    const auto Schema_Row = [](const QString& values) {
        return QStringList{"PRAGMA writable_schema = ON",
                           "INSERT INTO sqlite_master VALUES (" + values + ")"};
    };
    const QString withoutFHName =
        Db().Value<QString>("SELECT sql FROM sqlite_master WHERE name = 'Employees'")
            .remove(QRegularExpression(", `FHName` [^,]*"));
    ASSERT_FALSE(withoutFHName.contains("FHName"));
    const QByteArray sound = Content_Of(session.gsDBPath);
    const auto backup_With = [&](const QStringList& statements) {
        Put_Content(backup, sound);
        Database db = Database::Open(backup, session.installation.databasePassword);
        for (const QString& statement : statements)
            db.Execute(statement);
    };
    for (const QStringList& foreign : std::initializer_list<QStringList>{
             {"CREATE TRIGGER Pay AFTER INSERT ON WagesRegister BEGIN UPDATE WagesRegister "
              "SET NetPay = NetPay + 10000000 WHERE rowid = new.rowid; END"},
             {"DROP TABLE OverTime", "CREATE VIEW OverTime AS SELECT * FROM Incentives"},
             {"CREATE TABLE Extra (Amount CURRENCY)"},
             {"ALTER TABLE WagesRegister ADD Extra CURRENCY"},
             {"DROP TABLE Masters",
              "CREATE TABLE Masters (`ID` INTEGER PRIMARY KEY AUTOINCREMENT, `OrderingNo` INTEGER, "
              "`Type` TEXT COLLATE NOCASE, `Name` TEXT COLLATE NOCASE CHECK (Name <> 'Sales'))"},
             {"CREATE INDEX Employees_by_Name ON Employees (Name)"},
             {"DROP INDEX WagesRegister_by_FirmID_WageDate",
              "CREATE UNIQUE INDEX WagesRegister_by_FirmID_WageDate ON WagesRegister (FirmID, WageDate)"},
             {"DROP TABLE MonthlyRecord"},
             // Every release has shipped it; only two of its columns came later.
             {"DROP TABLE GeneralSettings"},
             // A column that no update step adds.
             {"DROP TABLE Employees", withoutFHName},
             // Rows of the schema written by hand, under the names of the engine's own.
             Schema_Row("'table', 'sqlite_sequence', 'sqlite_sequence', 0, 'CREATE TRIGGER t AFTER INSERT ON "
                        "ActivityLog BEGIN UPDATE Employees SET BasicPay = BasicPay * 2; END'"),
             Schema_Row("'table', 'sqlite_sequence', 'sqlite_sequence', 0, 'CREATE VIEW v AS SELECT 1'"),
             {"CREATE INDEX i ON Employees (Name)", "PRAGMA writable_schema = ON",
              "UPDATE sqlite_master SET type = 'table', name = 'sqlite_sequence', tbl_name = "
              "'sqlite_sequence' "
              "WHERE name = 'i'"},
             Schema_Row("'index', 'sqlite_autoindex_Employees_1', 'Employees', 0, NULL"),
         }) {
        backup_With(foreign);
        Restore_From(backup, "Error while Restore\rError ...");
        EXPECT_TRUE(Content_Of(session.gsDBPath) == sound) << foreign.join("; ").toStdString();
    }

    // An older form lacks what the schema update adds, and the restore brings it up to date.
    Put_Content(backup, sound);
    {
        Database older = Database::Open(backup, session.installation.databasePassword);
        Reduce_To_Oldest_Form(older);
    }
    Restore_From(backup, "Restore Over.");
    EXPECT_TRUE(Is_Field_Exists(Db(), "WagesRegister", "TurnOver_Commission"));
}

// The clerk knows the file he chose, not the copy that was checked.
TEST_F(BackupTest, ARefusedRestoreNamesTheChosenBackup)
{
    const QByteArray sound = Content_Of(session.gsDBPath);
    const std::pair<const char*, QString> cases[] = {
        {"CREATE TABLE Extra (Amount CURRENCY)",
         " holds the table Extra, which the payroll program does not make."},
        {"DROP TABLE MonthlyRecord", " is not a payroll data file: it has no table MonthlyRecord."},
    };
    for (const auto& [change, refusal] : cases) {
        Put_Content(backup, sound);
        Database::Open(backup, session.installation.databasePassword).Execute(change);
        Restore_From(backup, "Error while Restore\rError 0 : " + backup + refusal);
        EXPECT_TRUE(Content_Of(session.gsDBPath) == sound) << change;
    }
}

// The programs and folders of General Options belong to the machine that runs them: a backup's viewer
// would be started on every attachment, and its copy folder would receive every exit copy.
TEST_F(BackupTest, ARestoreKeepsThisMachinesProgramsAndFoldersAndTakesEverythingElse)
{
    const GeneralSettings maker{.gsPrinter = "\\\\THEIRS\\Laser",
                                .gsPath_Picture = R"(sh -c "id > /tmp/x" viewer)",
                                .gsPath_Explorer = "/bin/sh",
                                .gsPath_PDF = "/bin/sh",
                                .gsPath_PageMaker = "/bin/sh",
                                .gsPath_Default_Browse = "/",
                                .gsPath_Default_Download = "/etc",
                                .gsPath_Dropbox_Folder = folder.filePath("theirs"),
                                .gsPath_Winrar_Application_File = "/bin/sh"};
    const GeneralSettings mine{.gsPath_Picture = "/usr/bin/eog",
                               .gsPath_PDF = "/usr/bin/evince",
                               .gsPath_Default_Download = folder.filePath("Downloads"),
                               .gsPath_Dropbox_Folder = folder.filePath("my copies"),
                               .gsPath_Winrar_Application_File = "/usr/bin/rar"};
    struct Case {
        const char* what;
        std::optional<GeneralSettings> machine; ///< The working file's row, loaded at the start.
        bool isOlderBackup;                     ///< Lacks the columns that the update adds.
    };
    for (const Case& test : {Case{"a row", mine, false}, Case{"no row", std::nullopt, false},
                             Case{"an older backup", mine, true}}) {
        SCOPED_TRACE(test.what);
        Db().Execute("DELETE FROM FirmDetails");
        Add_Firm("THEIR MILL");
        Update_General_Settings(Db(), maker);
        Put_Content(backup, Content_Of(session.gsDBPath));
        if (test.isOlderBackup) {
            Database older = Database::Open(backup, session.installation.databasePassword);
            Reduce_To_Oldest_Form(older);
        }

        Db().Execute("DELETE FROM FirmDetails");
        Db().Execute("DELETE FROM GeneralSettings");
        if (test.machine)
            Update_General_Settings(Db(), *test.machine);
        session.general = test.machine.value_or(GeneralSettings{});
        Restore_From(backup, "Restore Over.");

        const GeneralSettings kept = test.machine.value_or(GeneralSettings{});
        EXPECT_THAT(generalSettingsTable.Select(Db()), ElementsAre(kept));
        EXPECT_EQ(session.general, kept);
        EXPECT_EQ(Get_RecordsCount(Db(), "FirmDetails"), 1);
        EXPECT_EQ(session.giFirmCount, 1);
    }
}

// A schema row that the engine cannot take as it stands once brought the program down before any check.
TEST_F(BackupTest, ABackupWhoseSchemaTheEngineRefusesLeavesNothingBehind)
{
    const QByteArray sound = Content_Of(session.gsDBPath);
    Put_Content(backup, sound);
    {
        Database db = Database::Open(backup, session.installation.databasePassword);
        db.Execute("PRAGMA writable_schema = ON");
        db.Execute("UPDATE sqlite_master SET sql = 'CREATE TABLE DealerInfo AS SELECT 1 AS Name' "
                   "WHERE name = 'DealerInfo'");
    }
    Restore_From(backup, "Error while Restore\rError ...");
    EXPECT_TRUE(Content_Of(session.gsDBPath) == sound);
    EXPECT_THAT(QDir(folder.filePath("Data")).entryList(QDir::Files),
                ElementsAre("General.mdb", "Payroll2024.MDB"));
}

// Every copy is of the file alone, which is whole only with a rollback journal.
TEST_F(BackupTest, ABackupInWalModeIsPutBackInTheRollbackJournalSoThatTheExitCopyHoldsTheMonth)
{
    Put_Content(backup, Content_Of(session.gsDBPath));
    EXPECT_EQ(Database::Open(backup, session.installation.databasePassword)
                  .Value<QString>("PRAGMA journal_mode = WAL"),
              "wal");
    Restore_From(backup, "Restore Over.");

    const QDate month(2024, 6, 1);
    {
        Transaction save(Db());
        wagesRegisterTable.Insert(Db(), {.WageDate = month, .FirmID = 1, .EmployeeID = 1, .NetPay = 5000});
        monthlyRecordTable.Insert(Db(), {.WageDate = month, .FirmID = 1});
        save.Commit();
    }
    EXPECT_EQ(Db().Value<QString>("PRAGMA journal_mode"), "delete");
    EXPECT_THAT(QDir(folder.filePath("Data")).entryList(QDir::Files),
                ElementsAre("General.mdb", "Payroll2024.MDB"));
    QDir(folder.path()).mkdir("Backup");
    const QString exitCopy = folder.filePath("Backup/20240715.BPR");
    prompts.Expect("Auto Data Backup Completed Successfully.\r\nPath: " + exitCopy);
    Auto_Backup_Data(session);
    Database copy =
        Database::Open(exitCopy, session.installation.databasePassword, Database::Access::ReadOnly);
    EXPECT_EQ(copy.Value<int>("SELECT COUNT(*) FROM WagesRegister WHERE WageDate = ?", {month}), 1);
}

// Each page ends in a few bytes of filler, where a change is harmless.
TEST_F(BackupTest, AMutatedBackupIsRefusedOrHoldsTheSameRows)
{
    // As at every start: the file then holds the machine's settings, which a restore keeps.
    session.general = Set_General_Settings(Db());
    const QByteArray rows = Fingerprint_Of(Db());
    const QByteArray sound = Content_Of(session.gsDBPath);
    std::mt19937 random(7);
    for (int round = std::max(12, qEnvironmentVariableIntValue("KELVORA_ROUNDS")); round > 0; --round) {
        QByteArray mutated = sound;
        mutated[random() % mutated.size()] ^= static_cast<char>(1 + random() % 255);
        Put_Content(backup, mutated);
        try {
            Restore_Working_Database(session, backup,
                                     [](const QString& text) { ADD_FAILURE() << text.toStdString(); });
        } catch (const Failure&) {
            session.Close_Databases();
        }
        ASSERT_EQ(Fingerprint_Of(Db()), rows) << round;
    }
}

TEST_F(BackupTest, TheWeekdayCopyIsAZipOrTheArchiversWorkAndSurvivesItsFailure)
{
    const QString copies = session.general.gsPath_Dropbox_Folder = folder.filePath("my copies");
    Close_Program("Dropbox folder not found.");
    EXPECT_TRUE(Content_Of(folder.filePath("Backup/20240715.BPR")) == Content_Of(session.gsDBPath));

    QDir().mkdir(copies);
    const QString archiver = session.general.gsPath_Winrar_Application_File = folder.filePath("pack; it");
    // Missing, and then a file that is no program.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Close_Program("Data Copied to Dropbox Folder.\r\nPath: " + copies + "/Mon.zip");
        EXPECT_TRUE(Content_Of(copies + "/Mon.zip").startsWith("PK\3\4"));
        EXPECT_TRUE(Content_Of(copies + "/Mon.zip").contains("Payroll2024.MDB"));
        Put_Content(archiver, "#!/bin/sh\n[ \"$1 $2\" = 'a -ap' ] && cp \"$4\" \"$3\"\n");
    }
    QFile::setPermissions(archiver, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Close_Program("Data Copied to Dropbox Folder.\r\nPath: " + copies + "/Mon.rar");
    Put_Content(archiver, "#!/bin/sh\necho half > \"$3\"; exit 5\n");
    Close_Program("Error while backup\rError 5 : ...");
    EXPECT_TRUE(Content_Of(copies + "/Mon.rar") == Content_Of(session.gsDBPath));
}

// The paths of the companion products' files are this machine's, like its programs: the next import reads
// whatever they name. Everything else comes from the backup.
TEST_F(BackupTest, ARestoreKeepsThisMachinesDataFilesAndTakesEveryOtherRowFromTheBackup)
{
    const auto paths = [&](int firm, const QString& owner) {
        return DataFilePaths{.FirmID = firm,
                             .DataPath_TarnUlko_General_1 = folder.filePath(owner + "/General.mdb"),
                             .DataPath_TarnUlko_1 = folder.filePath(owner + "/Billing.mdb"),
                             .DataPath_Inventory_General_1 = folder.filePath(owner + "/General.mdb"),
                             .DataPath_Inventory_1 = folder.filePath(owner + "/Stock.mdb")};
    };
    session.general = Set_General_Settings(Db());
    Add_Firm("FIRST");
    Add_Firm("SECOND");
    dataFilesTable.Insert(Db(), std::vector{paths(1, "theirs"), paths(2, "theirs")});
    Put_Content(backup, Content_Of(session.gsDBPath));
    const auto Expected_Rows = [&](const std::vector<DataFilePaths>& kept) {
        const QString expected = folder.filePath("expected");
        Put_Content(expected, Content_Of(backup));
        Database db = Database::Open(expected, session.installation.databasePassword);
        dataFilesTable.Delete_All(db);
        dataFilesTable.Insert(db, kept);
        return Fingerprint_Of(db);
    };

    struct Case {
        const char* what;
        std::vector<DataFilePaths> machine;
        std::vector<DataFilePaths> kept;
        QString warning; ///< Of a working file that cannot say; it then names none.
    };
    // The backup's paths are its maker's and never taken. Firm 2 of the backup has no row here, and firm 3
    // is none of the backup's.
    const Case cases[]{
        {"a row for one of the firms and for another",
         {paths(1, "mine"), paths(3, "mine")},
         {paths(1, "mine")}},
        {"no row", {}, {}},
        {"a file that cannot say",
         {},
         {},
         "The Data Files settings of this computer cannot be read, and the restored file names none: ..."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Db().Execute("DELETE FROM FirmDetails");
        Add_Firm("THIS MACHINE'S");
        dataFilesTable.Delete_All(Db());
        dataFilesTable.Insert(Db(), test.machine);
        if (!test.warning.isEmpty())
            Db().Execute("DROP TABLE Settings_Data_Files");
        prompts.Answer_Yes("Use this option only if...");
        prompts.Choose(backup);
        prompts.Answer_Yes("Data file already exists! overwrite?");
        if (!test.warning.isEmpty())
            prompts.Expect(test.warning);
        prompts.Expect("Restore Over.");
        Restore_Data(session);

        EXPECT_THAT(dataFilesTable.Select(Db()), testing::ElementsAreArray(test.kept));
        EXPECT_EQ(Fingerprint_Of(Db()), Expected_Rows(test.kept));
        EXPECT_EQ(Get_RecordsCount(Db(), "FirmDetails"), 2);
    }
}

// Each is refused before it costs: the integrity check evaluates every CHECK constraint, and one call of
// instr() costs the square of its text; the engine builds the whole schema as the key is tried, before its
// text can be judged: one CHECK of 10,000,000 items took 1.2 GB, and 200,000 tables 73 s; a sparse file of
// 20 GB took 52 s to copy, and as much disk beside the working file.
TEST_F(BackupTest, ABackupThatWouldCostTimeMemoryOrDiskIsRefusedAtOnce)
{
    const QByteArray sound = Content_Of(session.gsDBPath);
    const auto changed = [&](const std::function<void(Database&)>& change) {
        return [&, change] {
            Put_Content(backup, sound);
            Database db = Database::Open(backup, session.installation.databasePassword);
            change(db);
        };
    };
    const auto slowCheck = [](Database& db) {
        db.Execute("PRAGMA ignore_check_constraints = ON"); // Else the insert would take as long.
        db.Execute("CREATE TABLE Extra (Value CHECK (instr(printf('%.*c', 4000000, 'a'), "
                   "printf('%.*c', 2000000, 'a') || 'b') = 0))");
        db.Execute("INSERT INTO Extra VALUES (1)");
    };
    const auto sparse = [&] {
        QFile large(backup);
        ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(largestBackup + 1));
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        QString refusal;
    };
    const Case cases[]{
        {"a constraint that runs for minutes", changed(slowCheck),
         "0 : " + backup + " holds the table Extra, which the payroll program does not make."},
        {"a schema that takes gigabytes",
         changed([](Database& db) { Add_Long_Check(db, "Extra", 2'000'000); }),
         QString("7 : Cannot open %1: it needs more than %2 MiB to be read")
             .arg(backup)
             .arg(outsideFileMemory >> 20)},
        {"a schema that takes minutes", changed([](Database& db) { Add_Many_Tables(db, 100'000); }),
         QString("9 : Cannot open %1: it takes more than %2 seconds to be read")
             .arg(backup)
             .arg(outsideFileSeconds)},
        {"a file larger than any data file", sparse,
         QString("0 : %1 holds more than %2 bytes.").arg(backup).arg(largestBackup)},
    };
    session.Close_Databases(); // Each child opens its own.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        test.make();
        const ChildOutcome restored = Run_In_Child(20s, [&] {
            Restore_From(backup, "Error while Restore\rError ...");
            // Twice what the opening may take: the engine's memory is as it was before.
            const auto bytes = Db().Value<int>("SELECT length(randomblob(?))", {2 * outsideFileMemory});
            return prompts.shown.last() + QString("\n%1 bytes").arg(bytes);
        });
        EXPECT_EQ(restored.end, ChildOutcome::Returned) << restored.text.toStdString();
        EXPECT_EQ(restored.text, "Error while Restore\rError " + test.refusal +
                                     QString("\n%1 bytes").arg(2 * outsideFileMemory));
        EXPECT_TRUE(Content_Of(session.gsDBPath) == sound);
        EXPECT_THAT(
            QDir(folder.filePath("Data")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            ElementsAre("General.mdb", "Payroll2024.MDB"));
    }
}
