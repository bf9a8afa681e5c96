#include "masters/screens/EmployeeAttachmentsPage.h"

#include "core/screens/FileFilters.h"
#include "core/screens/Screen.h"
#include "masters/FileKind.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/Layout.h"
#include "platform/values/Files.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>

namespace {

enum AttachmentColumn { BrowseColumn, MarkColumn, NameColumn, OpenColumn };

Grid<AttachedFile>* Setup_Attachment_Grid()
{
    // In the order of FileKind.
    const std::array kindIcons{Icon("file-document"),  Icon("file-workbook"), Icon("file-presentation"),
                               Icon("file-picture"),   Icon("file-web"),      Icon("file-pdf"),
                               Icon("file-pagemaker"), Icon("file-unknown")};
    using C = GridColumn<AttachedFile>;
    const std::vector columns{
        C::Button("Br/Cr", 500)
            .Styled([browse = Icon("file-browse"), clear = Icon("file-clear")](const AttachedFile& row,
                                                                               CellStyle& style) {
                style.icon = row.file.isEmpty() ? browse : clear;
            }),
        C::Check("M", 300, &AttachedFile::isMarked).Editable(),
        C::Text("File Name", 4000, &AttachedFile::name, 50)
            .Styled([](const AttachedFile& row, CellStyle& style) { style.editable = !row.isStored; }),
        C::Button("Open", 500).Styled([kindIcons](const AttachedFile& row, CellStyle& style) {
            if (!row.file.isEmpty())
                style.icon = kindIcons[static_cast<std::size_t>(Get_File_Kind(row.file))];
        }),
    };
    auto* grid = new Grid<AttachedFile>("sprAttach", columns);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 10);
    return grid;
}

bool Show_Picture(Session& session, const QString& path)
{
    // The setting is a program file, whose path may hold blanks, or a command with arguments.
    const QString& viewer = session.general.gsPath_Picture;
    QStringList command = QFileInfo(viewer).isFile() ? QStringList{viewer} : QProcess::splitCommand(viewer);
    if (command.isEmpty() || command.first().compare("rundll32.exe", Qt::CaseInsensitive) == 0)
        return session.launcher.Open(path);
    const QString program = command.takeFirst();
    return session.launcher.Start(program, command << path);
}

/// False when no program opened the file. A viewer that is not set has been reported.
bool Start_Viewer(Session& session, FileKind kind, const QString& path)
{
    const auto start = [&](const QString& program, const char* label) {
        return !Is_Application_File_Exists(session.prompts, program, label) ||
               session.launcher.Start(program, {path});
    };
    switch (kind) {
    case FileKind::PDF:
        return start(session.general.gsPath_PDF, "PDF");
    case FileKind::PageMaker:
        return start(session.general.gsPath_PageMaker, "PMD");
    case FileKind::Web:
        return start(session.general.gsPath_Explorer, "Explorer");
    case FileKind::Picture:
        return Show_Picture(session, path);
    default:
        return session.launcher.Open(path);
    }
}

} // namespace

EmployeeAttachmentsPage::EmployeeAttachmentsPage(Session& session, EditState& state)
    : session(session), state(state), sprAttach(Setup_Attachment_Grid())
{
    Row{Expand{sprAttach, 2}, Stretch{}}.Attach_To(this);
    state.Enable_While_Editing({sprAttach});
    connect(sprAttach, &GridView::Button_Clicked, this, &EmployeeAttachmentsPage::Press_Button);
}

void EmployeeAttachmentsPage::FillFields(const EmployeeRecord& record)
{
    employeeID = record.employee.ID;
    sprAttach->Set_Rows(record.attachments);
}

void EmployeeAttachmentsPage::Press_Button(int row, int column)
{
    if (column == OpenColumn)
        Guard(session.prompts, label, "Open_Attachment", [&] { Open_Attachment(sprAttach->At(row)); });
    else if (!state.Is_Editing())
        session.prompts.Error("Only 'OPEN' is possible in View mode.");
    else if (sprAttach->At(row).file.isEmpty())
        Guard(session.prompts, label, "Browse_Attachment", [&] { Browse_Attachment(row); });
    else
        Remove_Row_Attach(row);
}

void EmployeeAttachmentsPage::Browse_Attachment(int row)
{
    const QString chosen =
        session.prompts.Choose_File_To_Open({.title = "Open File",
                                             .filter = Load_File_Filters(),
                                             .folder = session.general.gsPath_Default_Browse});
    if (chosen.isEmpty())
        return;
    Check_Is_File(chosen);
    const QFileInfo file(chosen);
    const QString name =
        file.suffix().isEmpty() ? file.fileName() : file.fileName().remove(u'.' + file.suffix());
    sprAttach->Set_Row(
        row, {.name = name, .file = file.absoluteFilePath(), .isMarked = sprAttach->At(row).isMarked});
    if (row == sprAttach->Row_Count() - 1)
        Add_Row_Attach();
}

void EmployeeAttachmentsPage::Remove_Row_Attach(int row)
{
    if (row == sprAttach->Row_Count() - 1)
        sprAttach->Set_Row(row, {});
    else
        sprAttach->Remove(row);
}

void EmployeeAttachmentsPage::Open_Attachment(AttachedFile attachment)
{
    Prompts& prompts = session.prompts;
    if (attachment.file.isEmpty())
        return prompts.Error("File path should not be empty.\r\nBrowse any one file.");
    const QString path = EmployeeFiles(session, employeeID).Path_Of(attachment);
    if (!QFileInfo::exists(path))
        return prompts.Error("File not found.");
    Check_Is_File(path);

    // Our own copy opens read-only in the view state. The user's original is never touched.
    if (attachment.isStored && !QFileInfo(path).isSymLink()) {
        const QFile::Permissions writing =
            QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        const QFile::Permissions now = QFile::permissions(path);
        QFile::setPermissions(path, state.Is_Editing() ? now | QFile::WriteOwner : now & ~writing);
    }

    const FileKind kind = Get_File_Kind(path);
    if (kind == FileKind::Unknown) {
        prompts.Inform("There is no supporting application.\r\nSo Download the file and open yourself.\r\n"
                       "File Extension: " +
                       QFileInfo(path).suffix().toLower());
        In_Routine(label, "Download_Attachment", [&] { Download_Attachment(path, attachment.name); });
    } else if (!Start_Viewer(session, kind, path)) {
        prompts.Error("Error while File Opening\rError 0 : No program could open " + path + ".");
    }
}

void EmployeeAttachmentsPage::Download_Attachment(const QString& path, const QString& name)
{
    Prompts& prompts = session.prompts;
    if (!QFileInfo::exists(path))
        return prompts.Error("File does not exist.");
    const QString extension = QFileInfo(path).suffix();
    QString target = prompts.Choose_File_To_Save({.title = "Save File as",
                                                  .filter = QString("File (*.%1)|*.%1").arg(extension),
                                                  .folder = session.general.gsPath_Default_Download,
                                                  .name = name});
    if (target.isEmpty())
        return;
    // A dot in the offered name, as in "Offer 1.4.2024", starts no extension.
    const QFileInfo chosen(target);
    const bool lacksExtension =
        chosen.suffix().isEmpty() || (chosen.fileName() == name && chosen.suffix() != extension);
    if (lacksExtension && !extension.isEmpty())
        target += u'.' + extension;
    if (!QFileInfo::exists(target) || prompts.Confirm("Data file already exists! overwrite?"))
        Copy_File_Safely(path, target);
}
