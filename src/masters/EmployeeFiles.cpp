/*
 * Finds, checks and replaces an employee's photo and attachments on disk, along with the
 * attachment rows. A save takes Swap_Scope first, then passes its FileSwap to
 * SaveFields_Attachments and Save_Photo, which write to staging paths and not over the live files.
 * A journal left beside the folder tells Recover that a save was cut short.
 */
#include "masters/EmployeeFiles.h"

#include "core/Session.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"

#include <QDataStream>
#include <QDir>

namespace {

bool Is_Bare_Name(const QString& name)
{
    // A stored name like "../7/a.jpg" fails here, so Path_Of returns an empty path and a save
    // stops with "File not found".
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != "." && name != "..";
}

} // namespace

EmployeeFiles::EmployeeFiles(Session& session, int employeeID)
    : session(session),
      employeeID(employeeID),
      folder(session.gsAttachmentsPath + u'/' + QString::number(employeeID))
{
}

QString EmployeeFiles::Photo_Path() const
{
    return session.Path_Of(QString("Photos/%1.jpg").arg(employeeID));
}

QString EmployeeFiles::Path_Of(const AttachedFile& attachment) const
{
    if (!attachment.isStored)
        return attachment.file;
    return Is_Bare_Name(attachment.file) ? Resolve_Path(folder, attachment.file) : QString();
}

void EmployeeFiles::Recover() const
{
    // Without a journal there is nothing to put right, and the queries in Swap_Scope are spared.
    if (QFileInfo::exists(Journal_Path()))
        FileSwap::Recover(Swap_Scope());
}

FileSwap::Scope EmployeeFiles::Swap_Scope() const
{
    Database& db = session.Working_Database();
    QByteArray rows;
    QDataStream stream(&rows, QIODevice::WriteOnly);
    // The photo flag and the attachment rows, in stored order, become one byte string; unchanged
    // rows give the same bytes again, so the order and choice of streamed fields matter.
    stream << db.Value<bool>("SELECT IsPhoto FROM Employees WHERE ID = ?", {employeeID});
    for (const AttachedFile& attachment : Load_Attachments(db, employeeID))
        stream << attachment.name << attachment.file << attachment.isMarked;
    return {Journal_Path(), {folder, Photo_Path()}, rows};
}

void EmployeeFiles::SaveFields_Attachments(const std::vector<AttachedFile>& attachments, FileSwap& swap) const
{
    std::vector<Attachment> rows;
    QStringList sources;
    bool areInPlace = true;
    for (const AttachedFile& attachment : attachments) {
        if (attachment.file.isEmpty())
            continue;
        const QString source = Path_Of(attachment);
        if (!QFileInfo(source).isFile())
            throw Failure(QString("File not found: %1 (%2)").arg(attachment.name, attachment.file));
        // Lines without a file are skipped before this, so numbers have no gaps: the third file of
        // employee 12, a pdf, becomes 12_3.pdf.
        const QString fileName =
            QString("%1_%2.%3").arg(employeeID).arg(rows.size() + 1).arg(QFileInfo(source).suffix());
        rows.push_back({employeeID, QString(attachment.name).remove(u'\''), fileName, attachment.isMarked});
        sources << source;
        // Dropping the first of two files renames the second from 12_2 to 12_1, so it is no longer
        // in place. Dropping the last changes no name; the file count below catches that.
        areInPlace = areInPlace && source == folder + u'/' + fileName;
    }

    Database& db = session.Working_Database();
    // Every source has been checked by now, so a missing file throws before any row is deleted.
    attachmentTable.Delete(db, "EmployeeID = ?", {employeeID});
    attachmentTable.Insert(db, rows);

    // Removing the last attachment leaves the folder as it is.
    if (rows.empty() || (areInPlace && QDir(folder).entryList(QDir::Files).size() == sources.size()))
        return;
    // Sources may lie in the live folder itself, so they are copied to staging under their new
    // names; renumbering in place could overwrite a file not yet copied.
    const QString staging = swap.Stage(folder);
    Make_Folder(staging);
    for (qsizetype i = 0; i < sources.size(); ++i)
        Copy_File_Safely(sources[i], staging + u'/' + rows[i].FileName);
}

void EmployeeFiles::Save_Photo(const QString& source, FileSwap& swap) const
{
    const QString target = Photo_Path();
    // Nothing to do when the photo is the stored one already, or when there is none to remove.
    if (source == target || (source.isEmpty() && !QFileInfo::exists(target)))
        return;
    // With an empty source the path is staged but no file is put there, which is how a photo is
    // removed.
    const QString staging = swap.Stage(target);
    if (!source.isEmpty())
        Copy_File_Safely(source, staging);
}

std::vector<AttachedFile> Load_Attachments(Database& db, int employeeID)
{
    std::vector<AttachedFile> attachments;
    // Saving inserts the rows in list order, so sorting by rowid gives the user's order back and
    // keeps the file numbers steady at the next save.
    for (const Attachment& row :
         attachmentTable.Select(db, "WHERE EmployeeID = ? ORDER BY rowid", {employeeID}))
        attachments.push_back({row.RefName, row.FileName, true, row.IsMarked});
    return attachments;
}
