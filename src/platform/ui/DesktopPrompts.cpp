#include "platform/ui/DesktopPrompts.h"

#include "platform/ui/Window.h"
#include "platform/values/Files.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSortFilterProxyModel>

namespace {

/// Whatever work is under way, a box that waits for the user shows the ordinary pointer.
struct OrdinaryPointer {
    OrdinaryPointer() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~OrdinaryPointer() { QGuiApplication::restoreOverrideCursor(); }
};

/// The window over which a box belongs. For a moment after another box has closed, none is active.
QWidget* Opener()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

QMessageBox::Icon Box_Icon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Error:
        return QMessageBox::Critical;
    case Prompts::Icon::Warning:
        return QMessageBox::Warning;
    case Prompts::Icon::Information:
        return QMessageBox::Information;
    case Prompts::Icon::Question:
        return QMessageBox::Question;
    case Prompts::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

/// Window managers write a title in bold beside the window's icon and up to three buttons, and cut it
/// short on a box narrower than that. Qt's own allowance for the title is narrower.
void Make_Room_For_Title(QMessageBox& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    constexpr int titleBarButtons = 4; // The icon too, each given two lines' width with its spacing.
    const int lineHeight = box.fontMetrics().height();
    int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + titleBarButtons * 2 * lineHeight;
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    // The box takes the least width its layout allows, so the room goes into the layout.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
}

int Show_Box(QString text, Prompts::Icon icon, const QString& caption, QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton preferred = QMessageBox::Yes)
{
    const OrdinaryPointer pointer;
    text.replace("\r\n", "\n").replace(u'\r', u'\n');
    QMessageBox box(Box_Icon(icon), caption, text, buttons, Opener());
    box.setTextFormat(Qt::PlainText);
    Make_Room_For_Title(box);
    if (buttons.testFlag(preferred))
        box.setDefaultButton(preferred);
    return box.exec();
}

/// Lists the programs of a folder and the folders beside them.
class ProgramFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QFileInfo file = files->fileInfo(files->index(row, 0, parent));
        return file.isDir() || Is_Program_File(file.filePath());
    }
};

QString Choose_File(const Prompts::FileRequest& request, QFileDialog::AcceptMode mode)
{
    const OrdinaryPointer pointer;
    QFileDialog dialog(Opener(), request.title, request.folder);
    const QStringList filters = DesktopPrompts::Name_Filters(request.filter);
    dialog.setNameFilters(filters);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (request.programsOnly) {
        // Programs here carry no extension that a name filter could pick, so the listing itself is
        // filtered; only the dialog drawn by Qt takes such a filter.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setProxyModel(new ProgramFilter(&dialog));
    }
    if (mode == QFileDialog::AcceptSave && !request.filter.endsWith(u'*'))
        dialog.setDefaultSuffix(request.filter.section(u'|', 1, 1).section(u'.', -1));
    dialog.selectFile(request.name);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

void DesktopPrompts::Tell(const QString& text, Icon icon, const QString& caption)
{
    Show_Box(text, icon, caption.isEmpty() ? title : caption, QMessageBox::Ok);
}

bool DesktopPrompts::Ask(const QString& question, Icon icon, const QString& caption)
{
    return Show_Box(question, icon, caption.isEmpty() ? title : caption,
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool DesktopPrompts::Ask_Expecting_No(const QString& question)
{
    return Show_Box(question, Icon::Question, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

QString DesktopPrompts::Choose_File_To_Open(const FileRequest& request)
{
    return Choose_File(request, QFileDialog::AcceptOpen);
}

QString DesktopPrompts::Choose_File_To_Save(const FileRequest& request)
{
    return Choose_File(request, QFileDialog::AcceptSave);
}

QString DesktopPrompts::Choose_Folder(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(Opener(), title, folder);
}

void DesktopPrompts::Run_Modal(Window& window)
{
    // The parent only keeps the window above its opener; the caller goes on owning it.
    QWidget* const opener = Opener();
    window.setParent(opener, window.windowFlags());
    window.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(&window, &Window::Closed, &loop, &QEventLoop::quit);
    window.show();
    window.activateWindow();
    loop.exec();
    window.setParent(nullptr);
    // When a window closes right after a box of its own, the window manager gives the keyboard to nobody.
    if (opener)
        opener->activateWindow();
}

QStringList DesktopPrompts::Name_Filters(const QString& filter)
{
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(u';')) {
            if (pattern == "*.*")
                patterns << "*";
            else
                patterns << pattern << pattern.toLower() << pattern.toUpper();
        }
        patterns.removeDuplicates();
        filters << parts[i] + " (" + patterns.join(u' ') + ")";
    }
    return filters;
}
