#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

// Each benchmark runs once and leaves its measures in counters: state.counters["month_growth"] = ...

namespace {

/// Prints one line for each measure: its name and its value.
class MeasureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            for (const auto& [name, counter] : run.counters)
                std::printf("%s %s\n", name.c_str(), QByteArray::number(counter.value, 'f', 2).constData());
            if (!run.report_label.empty())
                std::printf("%s\n", run.report_label.c_str());
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    MeasureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
