
/*
 * Checks that saves survive a kill or a failed write at a random moment. Each test prepares a
 * state, then hands Interrupt the save and a function that reduces the stored result to comparable
 * bytes. Interrupt first lets the save finish to learn the new state, then repeats it from a fresh
 * copy of the folder while Run_Child disturbs it in a forked process. The session's databases are
 * closed before the folder is first copied and before each fork, and are opened again on demand.
 */
#include "database/FinancialYears.h"
#include "database/Restore.h"
#include "database/SchemaUpdate.h"
#include "database/WorkingYear.h"
#include "database/YearEnd.h"
#include "masters/EmployeeRecord.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"
#include "sample/SampleData.h"
#include "support/DataTest.h"
#include "support/FileContent.h"
#include "support/Fingerprint.h"
#include "support/OldestForm.h"

#include <QElapsedTimer>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

/// Runs a save in a child process that is killed at a random moment, or whose writes fail beyond a
/// random file size. Whenever that happens, what is left must be the old state or the new one.
class InterruptionTest : public DataTest {
protected:
    InterruptionTest() { Add_Sample_Year(session, 20); }

    QByteArray Fingerprint(const QString& path)
    {
        Database db = Database::Open(path, session.installation.databasePassword);
        return Fingerprint_Of(db);
    }

    void Interrupt(const std::function<void()>& save, const std::function<QByteArray()>& state)
    {
        session.Close_Databases();
        const QTemporaryDir pristine;
        Copy_Folder(folder.path(), pristine.path());
        const QByteArray before = state();
        // The undisturbed run gives the new state and the time within which the kills are spread.
        const auto [duration, succeeded] = Run_Child(save, std::nullopt, RLIM_INFINITY);
        ASSERT_TRUE(succeeded);
        const QByteArray after = state();
        const qint64 fileSize = QFileInfo(session.gsDBPath).size();

        std::mt19937 random(5);
        const int rounds = std::max(6, qEnvironmentVariableIntValue("KELVORA_ROUNDS"));
        int completed = 0;
        // Two rounds of three end in a kill, the third in a size limit: of six, rounds 2 and 5.
        for (int round = 0; round < rounds; ++round) {
            Copy_Folder(pristine.path(), folder.path());
            const bool reportedSuccess = round % 3 == 2
                                             ? Run_Child(save, std::nullopt, random() % fileSize).second
                                             : Run_Child(save, random() % duration, RLIM_INFINITY).second;
            const QByteArray left = state();
            // The kill can strike after the save is complete, so the new state is right whatever
            // was reported. The old state is right only if no success was reported.
            EXPECT_TRUE(left == after || (left == before && !reportedSuccess)) << "round " << round;
            completed += left == after ? 1 : 0;
        }
        std::printf("%d of %d rounds left the new state\n", completed, rounds);
    }

    void Interrupt_In_Working_Database(const std::function<void()>& save)
    {
        Interrupt(save, [this] { return Fingerprint(session.gsDBPath); });
    }

    void Change_Pay() { Db().Execute("UPDATE Employees SET BasicPay = 2 * BasicPay"); }

private:
    static void Copy_Folder(const QString& from, const QString& to)
    {
        // Removing the folder first clears what a killed save left behind, such as a journal.
        std::filesystem::remove_all(to.toStdString());
        std::filesystem::copy(from.toStdString(), to.toStdString(), std::filesystem::copy_options::recursive);
    }

    /// How many microseconds the save took, and whether it reported success.
    std::pair<qint64, bool> Run_Child(const std::function<void()>& save, std::optional<qint64> killAfter,
                                      rlim_t sizeLimit)
    {
        // An SQLite connection must not be carried across a fork.
        session.Close_Databases();
        std::array<int, 2> ready{};
        EXPECT_EQ(pipe(ready.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Ignoring the signal makes a write beyond the limit fail with an error that the save
            // has to handle, instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{sizeLimit, sizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                std::ignore = Db(); // Deriving the key would take most of the time.
                close(ready[1]);
                save();
            } catch (const Failure&) {
                // _exit skips the exit handlers and buffers that the child inherited from the test
                // program.
                _exit(EXIT_FAILURE);
            }
            _exit(EXIT_SUCCESS);
        }
        // The read below ends only when every write end is closed, so the parent closes its own
        // first. It then waits until the child has opened the database or has exited.
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);

        QElapsedTimer timer;
        timer.start();
        if (killAfter) {
            usleep(*killAfter);
            // The child may have ended already; until waitpid its process ID stays reserved, so no
            // other process is hit.
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) || WTERMSIG(status) == SIGKILL);
        return {timer.nsecsElapsed() / 1000, status == 0};
    }
};

TEST_F(InterruptionTest, MonthSave)
{
    // Without a changed pay the month saved again could equal the old one, and the test would
    // prove nothing.
    Change_Pay();
    Interrupt_In_Working_Database([&] { Build_And_Save_Month(session, 1, {2024, 6, 1}); });
}

TEST_F(InterruptionTest, EmployeeSaveWithAttachments)
{
    const auto attach = [&](const QString& name) {
        EmployeeRecord record = Load_Employee(session, 1);
        // Phone and attachment change together, so a record left with the other state's file would
        // show.
        record.employee.Phone = name;
        record.attachments.insert(record.attachments.begin(), {name, folder.filePath(name + ".txt")});
        Save_Employee(session, record, SaveAs::Change);
    };
    Put_Content(folder.filePath("old.txt"), QByteArray(50'000, 'o'));
    Put_Content(folder.filePath("new.txt"), QByteArray(90'000, 'n'));
    attach("old");
    Interrupt([&] { attach("new"); },
              [&] {
                  QByteArray state = Fingerprint(session.gsDBPath);
                  for (const AttachedFile& file : Load_Employee(session, 1).attachments)
                      state += Content_Of(EmployeeFiles(session, 1).Path_Of(file));
                  session.Close_Databases();
                  return state;
              });
}

TEST_F(InterruptionTest, YearEnd)
{
    CreateNewDatabase(session, Make_Financial_Year(2025, "B"));
    const QString nextFile = Year_File_Path(folder.path(), 2025);
    Interrupt(
        [&] {
            Database next = Database::Open(nextFile, session.installation.databasePassword);
            Update_Masters(Db(), next);
        },
        [&] { return Fingerprint(nextFile); });
}

// Each step is a transaction of its own, so here the proof is that the next start finishes the job.
TEST_F(InterruptionTest, SchemaUpdate)
{
    Reduce_To_Oldest_Form(Db());
    const auto update = [&] { Update_Database_Changes(Db(), {}); };
    // The first call gives the old form untouched. Each later call finishes the update before
    // looking, so a half-updated file must end up as the new state.
    bool hasBegun = false;
    Interrupt(update, [&] {
        if (std::exchange(hasBegun, true))
            update();
        session.Close_Databases();
        return Fingerprint(session.gsDBPath);
    });
}

TEST_F(InterruptionTest, Backup)
{
    const QString backup = folder.filePath("day.BPR");
    Copy_File_Safely(session.gsDBPath, backup);
    Change_Pay();
    Interrupt([&] { Copy_File_Safely(session.gsDBPath, backup); }, [&] { return Fingerprint(backup); });
}

TEST_F(InterruptionTest, Restore)
{
    const QString backup = folder.filePath("day.BPR");
    Copy_File_Safely(session.gsDBPath, backup);
    // The pay changes after the backup, so the restored state differs from the current one.
    Change_Pay();
    Interrupt_In_Working_Database([&] { Restore_Working_Database(session, backup, [](const QString&) {}); });
}
