#include "database/FirstStart.h"
#include "platform/sql/Transaction.h"
#include "sample/SampleData.h"
#include "unattended/Unattended.h"
#include "wages/SavedMonth.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <limits>

namespace {

const QDate june(sampleYear, 6, 1);

/// The best of a few runs, each on a month that has just been deleted.
double Milliseconds_Of(Session& session, const std::function<void()>& work)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 5; ++run) {
        Delete_Month(session.Working_Database(), {.firmID = 1, .start = june});
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

struct Times {
    double month;
    double insert;
};

Times Measure(int employees)
{
    const QTemporaryDir folder;
    Create_Installation({.folder = folder.path()}, sampleYear, samplePassword);
    Unattended unattended(folder.path());
    Session& session = unattended.session;
    Database& db = session.Working_Database();
    Add_Sample_Masters(db, employees);

    const double month = Milliseconds_Of(session, [&] { Build_And_Save_Month(session, 1, june); });
    const auto rows = wagesRegisterTable.Select(db);
    const auto allowances = wageAllowanceTable.Select(db);
    const auto records = monthlyRecordTable.Select(db);
    const auto profTax = monthlyProfTaxTable.Select(db);
    const double insert = Milliseconds_Of(session, [&] {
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
        state.counters["month_growth"] = large.month / Measure(500).month;
    }
}
BENCHMARK(Building_A_Month)->Iterations(1);

} // namespace
