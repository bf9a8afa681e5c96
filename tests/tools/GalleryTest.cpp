/*
 * Runs the devtool program as a user would, first to make sample data and then to print it, and
 * reads the resulting PDF files with pdftotext. It needs both programs, and the templates in the
 * source tree decide which PDF files are looked for.
 */
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

/// What the program wrote to its standard output; a failure when it did not end well.
QString Output_Of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << qPrintable(program);
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(program + u' ' + arguments.join(u' ')) << "\n"
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(Gallery, PrintsEveryTemplateWithTextOnEachPage)
{
    const QTemporaryDir scratch;
    const QString devtool = QCoreApplication::applicationDirPath() + "/devtool";
    const QString home = scratch.filePath("home"), pictures = scratch.filePath("pictures");
    Output_Of(devtool, {"sample", home, "24"});
    Output_Of(devtool, {"gallery", home, pictures});

    const QStringList templates =
        QDir(KELVORA_SOURCE_DIR "/resources/Reports").entryList({"*.rpt"}, QDir::Files);
    // With no templates found, the loop below would check nothing and the test would pass.
    ASSERT_FALSE(templates.isEmpty());
    for (const QString& name : templates) {
        SCOPED_TRACE(name.toStdString());
        const QString pdf = pictures + u'/' + QFileInfo(name).completeBaseName() + ".pdf";
        // A missing file is noted as a failure and the loop goes on, so one run names every
        // template that lacks a PDF.
        if (!QFile::exists(pdf)) {
            ADD_FAILURE() << "nothing prints it";
            continue;
        }
        // pdftotext ends each page with a form feed.
        QStringList pages = Output_Of("pdftotext", {"-q", pdf, "-"}).split(u'\f');
        // "a\fb\f" splits into "a", "b" and an empty piece, which is not a page. Empty output
        // leaves no pages at all and fails the next check.
        pages.removeLast();
        EXPECT_FALSE(pages.isEmpty());
        for (qsizetype page = 0; page < pages.size(); ++page)
            EXPECT_FALSE(pages[page].trimmed().isEmpty()) << "page " << page + 1 << " has no text";
    }
}
