#include "masters/FileSwap.h"

#include "platform/values/Failure.h"
#include "platform/values/Files.h"

#include <QDir>

namespace {

// In small letters, so that it is found again however the target was spelled.
QString Beside(const QString& target, const char* ending)
{
    const QFileInfo info(target);
    return info.path() + u'/' + info.fileName().toLower() + ending;
}

QString Successor_Of(const QString& target)
{
    return Beside(target, ".new");
}

QString Predecessor_Of(const QString& target)
{
    return Beside(target, ".old");
}

void Remove(const QString& path)
{
    const QFileInfo info(path);
    const bool isFolder = info.isDir() && !info.isSymLink();
    if (info.exists() && !(isFolder ? QDir(path).removeRecursively() : QFile::remove(path)))
        throw Failure("Cannot remove " + path);
}

[[noreturn]] void Fail(const char* verb, const QFileDevice& file)
{
    throw Failure(QString("Cannot %1 %2: %3").arg(verb, file.fileName(), file.errorString()), file.error());
}

void Bring_Back(const QStringList& targets)
{
    for (const QString& target : targets) {
        if (QFileInfo::exists(Predecessor_Of(target))) {
            Remove(target);
            Replace_File(Predecessor_Of(target), target);
        }
    }
}

// The journal goes first: without it nothing is ever brought back, least of all half a folder.
void Clear_Away(const FileSwap::Scope& scope)
{
    Remove(scope.journal);
    for (const QString& target : scope.targets) {
        Remove(Successor_Of(target));
        Remove(Predecessor_Of(target));
    }
}

} // namespace

void FileSwap::Recover(const Scope& scope)
{
    QFile journal(scope.journal);
    if (!journal.exists())
        return;
    Check_Is_File(scope.journal); // A pipe would keep the opening waiting.
    // Only one of the rows' length can hold them, so nothing longer is read.
    if (journal.size() == scope.rows.size()) {
        if (!journal.open(QIODevice::ReadOnly))
            Fail("read", journal);
        if (journal.readAll() == scope.rows)
            Bring_Back(scope.targets);
    }
    Clear_Away(scope);
}

FileSwap::FileSwap(Scope swapScope) : scope(std::move(swapScope))
{
    Recover(scope);
    Clear_Away(scope);
}

FileSwap::~FileSwap()
{
    try {
        if (!kept) {
            for (const QString& target : placed)
                Remove(target);
            Bring_Back(staged);
        }
        Clear_Away(scope);
    } catch (const Failure& failure) {
        qWarning("Left for the next recovery: %s", failure.what());
    }
}

QString FileSwap::Stage(const QString& target)
{
    Make_Folder(QFileInfo(target).path());
    staged << target;
    return Successor_Of(target);
}

void FileSwap::Swap_In()
{
    if (staged.isEmpty())
        return;
    Make_Folder(QFileInfo(scope.journal).path());
    QFile journal(Successor_Of(scope.journal));
    if (!journal.open(QIODevice::WriteOnly) || journal.write(scope.rows) < 0 || !journal.flush())
        Fail("write", journal);
    Replace_File(journal.fileName(), scope.journal);

    for (const QString& target : staged) {
        if (QFileInfo::exists(target))
            Replace_File(target, Predecessor_Of(target));
        if (QFileInfo::exists(Successor_Of(target))) {
            Replace_File(Successor_Of(target), target);
            placed << target;
        }
    }
}
