#include "commission/AccessExport.h"

#include "platform/values/Failure.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr qint64 smallestPage = 2048;
constexpr qint64 largestExport = qint64(512) << 20;
constexpr int pollMs = 50;
constexpr int longestComplaint = 200;

} // namespace

bool Is_Access_File(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = file.read(19).mid(4);
    return signature == "Standard Jet DB" || signature == "Standard ACE DB";
}

QByteArray Export_Access_Table(const QString& path, const QString& table, std::chrono::milliseconds timeLimit)
{
    const QFileInfo file(path);
    // mdb-export would fill a last page that is cut short with zeros, and say nothing.
    if (file.size() % smallestPage != 0)
        throw Failure("the file is cut short");

    QProcess reader;
    reader.start("mdb-export",
                 {"--date-format=%F", "--datetime-format=%F", "--bin=strip", file.absoluteFilePath(), table},
                 QIODevice::ReadOnly);
    if (!reader.waitForStarted())
        throw Failure("mdb-export, of the package mdbtools, could not be started");

    const QDeadlineTimer deadline(timeLimit);
    QByteArray complaint;
    while (reader.state() != QProcess::NotRunning) {
        reader.waitForFinished(pollMs);
        // It also complains about pages that it skips, and then ends as if all were well.
        complaint = reader.readAllStandardError();
        const bool runsAway = deadline.hasExpired() || reader.bytesAvailable() > largestExport;
        if (complaint.isEmpty() && !(runsAway && reader.state() != QProcess::NotRunning))
            continue;
        reader.kill();
        reader.waitForFinished();
        throw Failure(complaint.isEmpty() ? QString("mdb-export did not finish")
                                          : QString::fromUtf8(complaint.left(longestComplaint)).simplified());
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        throw Failure("mdb-export failed; the file may be damaged", reader.exitCode());
    return reader.readAllStandardOutput();
}
