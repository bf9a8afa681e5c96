/*
 * Edits the printer and the paths of programs and folders in the general settings. One table of
 * rows drives the path part: each row names its caption, its controls and the settings member it
 * edits, and the constructor, FillFields and Browse all work from it. Load copies the session's
 * settings into edited, Browse changes only this copy, and Update writes it to the database and
 * then to the session. Closing without Update drops the changes.
 */
#include "shell/screens/frmGeneralOptions.h"

#include "platform/ui/Layout.h"
#include "platform/values/Files.h"
#include "platform/values/Text.h"

#include <QDir>
#include <QGridLayout>

// One path of the settings. The member pointer lets the same code read and write whichever path
// the row stands for.
struct frmGeneralOptions::PathRow {
    // Program asks for a file, the others for a folder. Folder opens the dialog at the saved path,
    // CopyFolder at the installation folder.
    enum Kind { Program, Folder, CopyFolder };

    const char* caption;
    const char* label;
    const char* button;
    QString GeneralSettings::*path;
    Kind kind;
};

// The table is static, because the click handlers keep references to its rows. FillFields matches
// rows to pathLabels by index, so the order here is also the order on the screen.
const std::vector<frmGeneralOptions::PathRow>& frmGeneralOptions::Path_Rows()
{
    using G = GeneralSettings;
    static const std::vector<PathRow> rows{
        {"Picture Application Path\n(Default: Windows Picture && Fax Viewer for Windows XP)", "lblPath(0)",
         "cmdBrowse(0)", &G::gsPath_Picture, PathRow::Program},
        {"Internet Explorer Application Path", "lblPath(1)", "cmdBrowse(1)", &G::gsPath_Explorer,
         PathRow::Program},
        {"Acrobat Reader (PDF) Applicaion Path", "lblPath(2)", "cmdBrowse(2)", &G::gsPath_PDF,
         PathRow::Program},
        {"Photoshop (PMD) Applicaion Path", "lblPath(3)", "cmdBrowse(3)", &G::gsPath_PageMaker,
         PathRow::Program},
        {"Default Attachment Browse Path", "lblPath(4)", "cmdBrowse(4)", &G::gsPath_Default_Browse,
         PathRow::Folder},
        {"Default Attachment Download Path", "lblPath(5)", "cmdBrowse(5)", &G::gsPath_Default_Download,
         PathRow::Folder},
        {"Dropbox Path:", "lblDropboxFolderPath", "cmdPath_DropboxFolder", &G::gsPath_Dropbox_Folder,
         PathRow::CopyFolder},
        {"Winrar Application Path:", "lblWinrarApplicationPath", "cmdPath_WinrarApplication",
         &G::gsPath_Winrar_Application_File, PathRow::Program},
    };
    return rows;
}

frmGeneralOptions::frmGeneralOptions(Session& session) : Screen(session, "General Options", "General Options")
{
    auto* paths = new QGroupBox;
    auto* grid = new QGridLayout(paths);
    grid->setColumnStretch(1, 1);
    for (const PathRow& row : Path_Rows()) {
        // Taken before the label is added, so the first row gets 0 and line equals the label's
        // index.
        const int line = static_cast<int>(pathLabels.size());
        auto* caption = new QLabel(row.caption);
        QLabel* path = pathLabels.emplace_back(new ValueLabel(row.label, 45));
        auto* browse = new Button(row.button, QString(row.button).startsWith("cmdBrowse") ? "..." : "....");
        path->setWordWrap(true);
        // With a buddy the caption treats & as a shortcut mark, which is why the table writes &&
        // for a plain one.
        caption->setBuddy(browse);
        browse->setFixedWidth(Width_Of(this, 5));
        grid->addWidget(caption, line, 0);
        grid->addWidget(path, line, 1);
        grid->addWidget(browse, line, 2);
        On_Click(browse, [this, &row] { Browse(row); });
    }
    cboPrinter->Set_Width(24);
    Column{Row{Form{{"Printer:", cboPrinter}}, Stretch{}}, paths, Row{Stretch{}, cmdUpdate, cmdClose}}
        .Attach_To(this);
    Set_Close_Button(cmdClose);
    On_Click(cmdUpdate, [this] { Update(); });
}

void frmGeneralOptions::Load()
{
    edited = session.general;
    Load_Printers();
    FillFields();
}

void frmGeneralOptions::Load_Printers()
{
    QStringList printers{"Local", session.installation.sitePrinter1, session.installation.sitePrinter2};
    // Site printers left blank drop out: with one of the two set, the list gets two items, Local
    // and that printer.
    printers.removeAll(QString());
    cboPrinter->addItems(printers);
    cboPrinter->setCurrentIndex(cboPrinter->Find_List_Item(edited.gsPrinter));
}

void frmGeneralOptions::FillFields()
{
    for (std::size_t i = 0; i < pathLabels.size(); ++i) {
        const QString& path = edited.*Path_Rows()[i].path;
        const bool isDefaultViewer = Is_Same_Text(path, GeneralSettings::defaultPictureViewer);
        // The default viewer is shown under a readable name, while edited keeps the stored value.
        // This label has no buddy, so a single & shows as written.
        pathLabels[i]->setText(isDefaultViewer ? "Windows Picture & Fax Viewer" : path);
        pathLabels[i]->setToolTip(isDefaultViewer ? QString() : path);
    }
}

void frmGeneralOptions::Browse(const PathRow& row)
{
    const QString& home = session.installation.folder;
    if (row.kind == PathRow::Program) {
        // Cancelling is how a program is cleared. A path typed into the dialog can name any file, so a
        // document, which would be started in place of the viewer, is refused here as well.
        const QString program = prompts.Choose_File_To_Open({.title = "Application File",
                                                             .filter = " Application File (*.Exe)|*.*",
                                                             .folder = home,
                                                             .programsOnly = true});
        if (!program.isEmpty() && !Is_Program_File(program)) {
            Refuse(QDir::toNativeSeparators(program) +
                   "\r\nis not a program. Choose the program itself, not a document or a folder.");
            return;
        }
        edited.*row.path = program;
    } else {
        const QString folder = prompts.Choose_Folder(
            row.caption, row.kind == PathRow::Folder ? session.general.*row.path : home);
        // Cancelling keeps the folder as it was, unlike a program, which it clears.
        if (!folder.isEmpty())
            edited.*row.path = folder;
    }
    FillFields();
}

void frmGeneralOptions::Update()
{
    if (!cboPrinter->Has_Choice()) {
        Refuse("Select Printer.", cboPrinter);
        return;
    }
    if (!prompts.Confirm("Save General Settings?"))
        return;
    GeneralSettings settings = edited;
    settings.gsPrinter = cboPrinter->currentText();
    // A picture program cleared in Browse falls back to the default viewer, so no blank path is
    // saved for it.
    if (settings.gsPath_Picture.trimmed().isEmpty())
        settings.gsPath_Picture = GeneralSettings::defaultPictureViewer;
    // The database comes first: if saving throws, the session keeps the old settings and the
    // screen stays open.
    Update_General_Settings(session.Working_Database(), settings);
    session.general = settings;
    close();
}
