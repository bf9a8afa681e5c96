/*
 * Measures the program on a large saved year: the slowest window to open, and the peak memory
 * after showing the wages register and printing its report. Both benchmarks build a LargeFirm,
 * whose data is made in a child process and then opened here. The windows are opened through the
 * same command table that the main window gets.
 */
#include "app/Commands.h"
#include "database/FirstStart.h"
#include "reports/monthly/screens/MonthPrinter.h"
#include "sample/SampleData.h"
#include "shell/screens/frmList.h"
#include "unattended/Unattended.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int employees = 5000;

/// Made in a child process, so that building it does not count towards this one's memory.
QString Make_Large_Installation(const QTemporaryDir& folder)
{
    // The child has its own copy of the parent's memory but shares the disk, so the files it
    // writes are all that comes back.
    if (fork() == 0) {
        Create_Installation({.folder = folder.path()}, sampleYear, samplePassword);
        {
            // The inner block closes the installation before _exit, which runs no destructors.
            Unattended unattended(folder.path());
            Add_Sample_Year(unattended.session, employees);
        }
        // An ordinary return or exit could run the destructor of the temporary folder and delete
        // it under the parent.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (wait(&status) < 0 || status != 0)
        throw Failure("The sample year could not be made.");
    return folder.path();
}

/// The main window on June of a saved year of 5,000 employees.
struct LargeFirm {
    LargeFirm()
    {
        session.glFirmID = 1;

        session.Set_Viewed_Month({sampleYear, 6, 1});
        main.resize(1366, 740);
        main.show();
        QApplication::processEvents();
    }

    // The order matters: the folder is filled while unattended is being set up, and the main
    // window needs the session.
    QTemporaryDir folder;
    Unattended unattended{Make_Large_Installation(folder)};
    Session& session = unattended.session;
    frmMain main{session, Make_Commands()};
};

void Opening_Windows(benchmark::State& state)
{
    LargeFirm firm;
    Commands windows = Make_Commands();
    for (const char* opensNoWindow : {"mnuBackup", "mnuRestore", frmMain::autoBackup})
        windows.erase(opensNoWindow);
    windows["frmList"] = [](Session& session) { Show_Modal<frmList>(session); };

    std::pair<double, QString> slowest;
    for ([[maybe_unused]] auto run : state) {
        for (const auto& [name, open] : windows) {
            QElapsedTimer timer;
            timer.start();
            open(firm.session);
            QApplication::processEvents();
            // Pairs compare by time first, so the name travels with the longest time. Closing the
            // window comes after this and is not timed.
            slowest = std::max(slowest, {static_cast<double>(timer.nsecsElapsed()) / 1e6, name});
            std::ignore = firm.session.workspace->Close_All_Forms();
            QApplication::processEvents();
        }
    }
    state.counters["slowest_window_ms"] = slowest.first;
    state.SetLabel("slowest_window " + slowest.second.toStdString());
}
BENCHMARK(Opening_Windows)->Iterations(1);

void Register_And_Report(benchmark::State& state)
{
    LargeFirm firm;
    for ([[maybe_unused]] auto run : state) {
        Make_Commands().at("mnuWagesRegister")(firm.session);
        const MonthChoice june{.firmID = 1, .month = firm.session.Viewed_Month()};
        MonthPrinter(firm.session, june).Print_Or_Export_WagesRegister();
        QApplication::processEvents();
    }
    // The register is still open when the report is made, so the peak covers both. Linux gives
    // ru_maxrss in kilobytes: 512,000 becomes 500.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_mib"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(Register_And_Report)->Iterations(1);

} // namespace
