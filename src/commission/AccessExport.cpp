#include "commission/AccessExport.h"

#include "platform/values/Failure.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr qint64 smallestPage = 2048;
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

QByteArray Export_Access_Table(const QString& path, const QString& table, std::chrono::milliseconds timeLimit,
                               qint64 largestText)
{
    const QFileInfo file(path);
    // mdb-export would fill a last page that is cut short with zeros, and say nothing.
    if (file.size() % smallestPage != 0)
        throw Failure("the file is cut short");

    QProcess reader;
    QByteArray text;
    QString refusal;
    const auto refuse = [&](const QString& why) {
        if (refusal.isEmpty())
            refusal = why;
        reader.kill();
    };
    // Each piece is looked at as it is read, so that no more than the limit and one piece is ever held.
    QObject::connect(&reader, &QProcess::readyReadStandardOutput, &reader, [&] {
        const QByteArray piece = reader.readAllStandardOutput();
        if (!refusal.isEmpty())
            return;
        text += piece;
        if (text.size() > largestText)
            refuse(QString("mdb-export gave more than %1 bytes").arg(largestText));
    });
    // It also complains about pages that it skips, and then ends as if all were well.
    QObject::connect(&reader, &QProcess::readyReadStandardError, &reader, [&] {
        const QString complaint =
            QString::fromUtf8(reader.readAllStandardError().left(longestComplaint)).simplified();
        refuse(complaint.isEmpty() ? QString("mdb-export complained") : complaint);
    });
    reader.start("mdb-export",
                 {"--date-format=%F", "--datetime-format=%F", "--bin=strip", file.absoluteFilePath(), table},
                 QIODevice::ReadOnly);
    if (!reader.waitForStarted())
        throw Failure("mdb-export, of the package mdbtools, could not be started");

    const QDeadlineTimer deadline(timeLimit);
    while (reader.state() != QProcess::NotRunning) {
        if (!reader.waitForFinished(pollMs) && deadline.hasExpired())
            refuse("mdb-export did not finish");
    }
    if (!refusal.isEmpty())
        throw Failure(refusal);
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        throw Failure("mdb-export failed; the file may be damaged", reader.exitCode());
    return text;
}
