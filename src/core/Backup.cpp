/*
 * Copies a data file, packs the copy into an archive named after the weekday, and puts the archive
 * into the target folder. Copying and packing happen in a temporary folder, where either an
 * external archiver or libzip does the work. The target folder is written to only in the last
 * step, so a failure before that leaves it as it was.
 */
#include "core/Backup.h"

#include "platform/values/DateText.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <zip.h>

namespace {

constexpr int archiverPatienceMs = 10 * 60 * 1000;

void Write_Zip(const QString& archivePath, const QString& file)
{
    int error = 0;
    // The deleter drops the archive unwritten, which covers every throw below.
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_EXCL, &error), zip_discard);
    if (!archive)
        throw Failure("Cannot create " + archivePath, error);
    const auto failure = [&] {
        return Failure(zip_strerror(archive.get()), zip_error_code_zip(zip_get_error(archive.get())));
    };

    // libzip reads the source only in zip_close, so the file must stay in place until then.
    zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(file).constData(), 0, -1);
    if (!source || zip_file_add(archive.get(), qUtf8Printable(QFileInfo(file).fileName()), source,
                                ZIP_FL_ENC_UTF_8) < 0) {
        // zip_file_add takes over the source only when it succeeds. After a failure it is still
        // ours to free, and freeing null does nothing.
        zip_source_free(source);
        throw failure();
    }
    // A failed close leaves the archive open, so the deleter still has to discard it.
    if (zip_close(archive.get()) != 0)
        throw failure();
    std::ignore = archive.release(); // Closing has freed it.
}

void Run_Archiver(const QString& archiver, const QString& archivePath, const QString& file)
{
    QProcess process;
    // An archiver that asks a question meets the end of its input instead of waiting for an
    // answer.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(archiver, {"a", "-ap", archivePath, file});
    // The wait also returns false when the program could not be started at all.
    if (!process.waitForFinished(archiverPatienceMs) || process.exitStatus() != QProcess::NormalExit)
        throw Failure(archiver + ": " + process.errorString(), process.error());
    if (process.exitCode() != 0)
        throw Failure(archiver + " could not make the archive.", process.exitCode());
}

} // namespace

QString Write_Weekday_Copy(const QString& dataFile, const QString& folder, const QString& archiver,
                           QDate today)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Failure("Cannot create a temporary folder: " + scratch.errorString());
    // Keeps the data file's own name, because Write_Zip names the entry after the file it is
    // given.
    const QString copy = scratch.filePath(QFileInfo(dataFile).fileName());
    Copy_File_Safely(dataFile, copy);

    const bool hasArchiver = Is_Program_File(archiver);
    const QString name = Format_Date(today, u"ddd") + (hasArchiver ? ".rar" : ".zip");
    if (hasArchiver)
        Run_Archiver(archiver, scratch.filePath(name), copy);
    else
        Write_Zip(scratch.filePath(name), copy);

    QString archive = Resolve_Path(folder, name);
    Copy_File_Safely(scratch.filePath(name), archive);
    return archive;
}
