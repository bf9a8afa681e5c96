#include "database/DataFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

// A program that stopped in the middle of a save leaves its journal; a new file of that name must not
// take the old file's pages from it.
TEST(DataFiles, ANewFileTakesNothingFromTheJournalOfAnOldOneOfItsName)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Payroll2025.MDB");
    const QString password = "secret";
    Database::Create(path, password).Execute("CREATE TABLE Old (Bytes)");
    const pid_t child = fork();
    if (child == 0) {
        try {
            Database db = Database::Open(path, password);
            db.Execute("PRAGMA cache_size = 1"); // So that the change reaches the file before any commit.
            db.Execute("BEGIN");
            db.Execute("INSERT INTO Old VALUES (randomblob(1000000))");
            _exit(EXIT_SUCCESS); // Before the connection could roll back.
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    ASSERT_TRUE(QFile::exists(path + "-journal"));

    Create_Data_File(path, password, [](Database& db) {
        db.Execute("CREATE TABLE New (Amount)");
        db.Execute("INSERT INTO New VALUES (25)");
    });
    EXPECT_FALSE(QFile::exists(path + "-journal"));
    Database made = Database::Open(path, password);
    EXPECT_THAT(made.Table_Names(), testing::ElementsAre("New"));
    EXPECT_EQ(made.Value<int>("SELECT Amount FROM New"), 25);
}
