/*
 * Compares the report engine with plain painting of the same 5,000 by 20 amounts. Prepare writes a
 * template and fills a table, the engine turns them into a PDF, and Paint_Bare then draws the
 * ready-made texts with QPainter alone. The counter is the first time divided by the second, so 3
 * means the engine takes three times as long as the drawing.
 */
#include "platform/report/Report.h"
#include "platform/sql/Transaction.h"
#include "platform/values/NumberText.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int rows = 5000;
constexpr int columns = 20;
constexpr int rowsPerPage = 40;

Currency Amount_At(int row, int column)
{
    // Spreads the amounts without random numbers, so both sides get the same ones. Row 1, column 2
    // gives 7,919 + 209,458 = 217,377, times 100. Taking the remainder before multiplying keeps
    // the product below 900,000,000, within a 32-bit int.
    return Currency::From_Units(100 * ((row * 7919 + column * 104'729) % 9'000'000));
}

void Prepare(Database& db, const QString& templatePath)
{
    QStringList definitions;
    QString layout;
    for (int column = 0; column < columns; ++column) {
        definitions << QString("C%1 CURRENCY").arg(column);
        layout += QString(R"(<col head="C%1" sum="yes">{T.C%1}</col>)").arg(column);
    }
    // The file is closed and flushed when Prepare returns, before the template is read.
    QFile file(templatePath);
    file.open(QIODevice::WriteOnly);
    file.write(R"(<report orientation="landscape" size="7"><table name="T"/><list total="Total">)" +
               layout.toUtf8() + "</list></report>");

    Transaction transaction(db);
    db.Execute("CREATE TABLE T (" + definitions.join(", ") + ")");
    Statement insert = db.Prepare("INSERT INTO T VALUES (" + QStringList(columns, "?").join(", ") + ")");
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            insert.Bind(column, Amount_At(row, column));
        insert.Run();
    }
    transaction.Commit();
}

void Paint_Bare(const QStringList& cells, const QString& path)
{
    QPdfWriter writer(path);
    // The page is set up before the painter starts, so the first page is landscape too and the
    // cell size comes from the turned page.
    writer.setPageSize(QPageSize::A4);
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&writer);
    painter.setFont(QFont("Noto Sans", 7));
    const QSize size(writer.width() / columns, writer.height() / rowsPerPage);
    for (int row = 0; row < rows; ++row) {
        // The writer begins with a page of its own, so row 0 adds none; rows 40, 80 and so on do,
        // which makes 125 pages.
        if (row > 0 && row % rowsPerPage == 0)
            writer.newPage();
        for (int column = 0; column < columns; ++column) {
            const QRect cell({column * size.width(), row % rowsPerPage * size.height()}, size);
            painter.drawRect(cell);
            painter.drawText(cell, Qt::AlignRight, cells[row * columns + column]);
        }
    }
}

void Report_Against_Painting(benchmark::State& state)
{
    const QTemporaryDir folder;
    Database db = Database::Create(folder.filePath("data"), "password");
    Prepare(db, folder.filePath("Wide.Rpt"));
    // Formatted before the timer starts, so the bare painting is not charged for it.
    QStringList cells;
    for (int cell = 0; cell < rows * columns; ++cell)
        cells << Format_Amount(Amount_At(cell / columns, cell % columns));

    for ([[maybe_unused]] auto run : state) {
        QElapsedTimer timer;
        timer.start();
        const ReportWatch watch(Computer_Clock(), {});
        const Element root = Read_Template(
            "Wide.Rpt", [&](const QString& name) { return folder.filePath(name); }, watch);
        ReportData data(db, root, watch);
        Report("Wide.Rpt", root, data, {}, watch).Write_Pdf(folder.filePath("report.pdf"));
        // Returns the report's milliseconds and starts the count for the painting in one step.
        const auto report = static_cast<double>(timer.restart());
        Paint_Bare(cells, folder.filePath("bare.pdf"));
        state.counters["report_vs_paint"] = report / static_cast<double>(timer.elapsed());
    }
}
BENCHMARK(Report_Against_Painting)->Iterations(1);

} // namespace
