/*
 * Finds, checks and replaces files, reporting trouble as a Failure. Copy_File_Safely writes a
 * `.part` file beside the target and hands it to Replace_File, which flushes it and renames it
 * over the target. Until that rename, an earlier target is untouched.
 */
#include "platform/values/Files.h"

#include "platform/values/Failure.h"
#include "platform/values/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 pieceSize = 1 << 20;

Failure Failure_Of(const QFile& file)
{
    return Failure(file.fileName() + ": " + file.errorString(), file.error());
}

// Opening read-only is enough for fsync and also works for a folder.
bool Flush_To_Disk(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

} // namespace

QString Resolve_Path(const QString& folder, const QString& relative)
{
    QString path = folder;
    for (QString part : relative.split(u'/', Qt::SkipEmptyParts)) {
        // An exact match wins; the folder is listed only when there is none.
        if (const QDir parent(path); !parent.exists(part)) {
            const QStringList entries = parent.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            const auto found =
                std::ranges::find_if(entries, [&](const QString& e) { return Is_Same_Text(e, part); });
            // A part with no match keeps its given spelling, so the path of a file yet to be
            // created can be resolved too.
            if (found != entries.end())
                part = *found;
        }
        path += u'/' + part;
    }
    return path;
}

void Check_Is_File(const QString& path, qint64 largest)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw Failure("File not found: " + path);
    if (!file.isFile())
        throw Failure(path + " is not a file.");
    if (file.size() > largest)
        throw Failure(QString("%1 holds more than %2 bytes.").arg(path).arg(largest));
}

bool Is_Program_File(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

void Make_Folder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Failure("Cannot create the folder " + path);
}

void Replace_File(const QString& finished, const QString& target)
{
    // The contents must reach the disk before the rename, or a power cut could leave the target's
    // name on incomplete data. rename() replaces in one step only within one file system, so both
    // paths must lie on the same one.
    if (!Flush_To_Disk(finished) ||
        std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(target).constData()) != 0) {
        // Saved at once, because building the message may change errno.
        const int reason = errno;
        throw Failure(QString("Cannot write %1: %2").arg(target, qt_error_string(reason)), reason);
    }
    // Makes the rename itself durable. The target is already replaced by now, so the result is not
    // checked.
    Flush_To_Disk(QFileInfo(target).absolutePath());
}

// Not QSaveFile: in Qt 6.4 it commits even when its last buffer could not be written.
void Copy_File_Safely(const QString& source, const QString& target)
{
    Check_Is_File(source);
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly))
        throw Failure_Of(from);

    QFile to(target + ".part");
    // A leftover from an interrupted copy would make NewOnly fail.
    to.remove();
    // Removes the partial file on every failure below; after a successful rename nothing is left
    // under that name.
    const auto tidy = qScopeGuard([&] { to.remove(); });
    // Unbuffered, so that a full disk shows in write() itself. The permissions apply from
    // creation, before any data is in the file.
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                 QFile::ReadOwner | QFile::WriteOwner))
        throw Failure_Of(to);
    while (!from.atEnd()) {
        const QByteArray piece = from.read(pieceSize);
        // Not at the end, yet nothing read: this is an error, and going on would loop forever.
        if (piece.isEmpty())
            throw Failure_Of(from);
        if (to.write(piece) != piece.size())
            throw Failure_Of(to);
    }
    to.close();
    Replace_File(to.fileName(), target);
}
