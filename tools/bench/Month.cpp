/*
 * Measures how long it takes to build and save a month of wages, and to open, sort and pick a row
 * in the wages register. Each measurement works on a sample firm in a temporary folder. Building
 * is also compared with a bare insert of the same rows and with a firm a tenth of the size, which
 * gives ratios that depend less on the speed of the machine.
 */
#include "core/screens/Workspace.h"
#include "database/FirstStart.h"
#include "platform/sql/Transaction.h"
#include "sample/SampleData.h"
#include "unattended/Unattended.h"
#include "wages/SavedMonth.h"
#include "wages/screens/frmWagesRegister.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <limits>

namespace {

const QDate june(sampleYear, 6, 1);

/// A year with its masters and inputs, and no wages yet.
struct SampleFirm {
    explicit SampleFirm(int employees) { Add_Sample_Masters(session.Working_Database(), employees); }

    static QString Install(const QTemporaryDir& folder)
    {
        Create_Installation({.folder = folder.path()}, sampleYear, samplePassword);
        return folder.path();
    }

    QTemporaryDir folder;
    // Members are set up in the order they are declared: the folder must exist before the
    // installation is made in it, and the session is a reference into unattended. Destruction runs
    // the other way, so the folder is removed last.
    Unattended unattended{Install(folder)};
    Session& session = unattended.session;
};

/// With the painting that the work causes.
double Milliseconds_Of(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// The best of a few runs, each on a month that has just been deleted.
double Best_Of(Database& db, const std::function<void()>& work)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 5; ++run) {
        // The deletion stays outside the timed call and does not count in the result.
        Delete_Month(db, {.firmID = 1, .start = june});
        best = std::min(best, Milliseconds_Of(work));
    }
    return best;
}

struct Times {
    double month;
    double insert;
};

Times Measure(int employees)
{
    SampleFirm firm(employees);
    Database& db = firm.session.Working_Database();
    const double month = Best_Of(db, [&] { Build_And_Save_Month(firm.session, 1, june); });
    // The last timed run leaves June saved, so these are the rows the program itself wrote. They
    // must be read before the next Best_Of deletes them.
    const auto rows = wagesRegisterTable.Select(db);
    const auto allowances = wageAllowanceTable.Select(db);
    const auto records = monthlyRecordTable.Select(db);
    const auto profTax = monthlyProfTaxTable.Select(db);
    const double insert = Best_Of(db, [&] {
        Transaction transaction(db);
        wagesRegisterTable.Insert(db, rows);
        wageAllowanceTable.Insert(db, allowances);
        monthlyRecordTable.Insert(db, records);
        monthlyProfTaxTable.Insert(db, profTax);
        transaction.Commit();
    });
    return {month, insert};
}

void Building_A_Month(benchmark::State& state)
{
    for ([[maybe_unused]] auto run : state) {
        const Times large = Measure(5000);
        state.counters["month_ms"] = large.month;
        state.counters["month_vs_insert"] = large.month / large.insert;
        // Ten times the employees should take about ten times as long: 900 ms against 90 ms gives
        // 10, and a much higher figure means the work grows faster than the firm.
        state.counters["month_growth"] = large.month / Measure(500).month;
    }
}
BENCHMARK(Building_A_Month)->Iterations(1);

void Using_The_Register(benchmark::State& state)
{
    SampleFirm firm(5000);
    Build_And_Save_Month(firm.session, 1, june);
    // The register is opened for the session's firm and month, so both are set before the
    // workspace is made.
    firm.session.glFirmID = 1;
    firm.session.Set_Viewed_Month(june);
    Workspace workspace(firm.session);
    workspace.resize(1366, 680);
    workspace.show();

    constexpr int nameColumn = 3;
    for ([[maybe_unused]] auto run : state) {
        state.counters["register_open_ms"] = Milliseconds_Of([&] { workspace.Show<frmWagesRegister>(); });
        auto* list = workspace.findChild<GridView*>("lvwWorkers");
        state.counters["register_sort_ms"] =
            Milliseconds_Of([&] { list->Sort_ListView(nameColumn, GridView::SortOrder::Toggle); });
        // Emitting the signal stands in for a click on a row halfway down the list.
        state.counters["register_row_ms"] = Milliseconds_Of([&] { emit list->Row_Chosen(2500); });
    }
}
BENCHMARK(Using_The_Register)->Iterations(1);

} // namespace
