/*
 * Runs the main window: menus, toolbar, status bar and the workspace for the screens. The menu
 * table gives each command a QAction that bears its name, and toolbar, workspace and status panels
 * trigger that same action, so a command passes through Run with its preparation and its guard.
 * Refresh brings title, names, visibility and rights in line with the session after a command,
 * after login and when the window becomes active. Load prepares the data, Ask_For_Login admits a
 * user, and closeEvent writes the logout and may start a backup.
 */
#include "shell/screens/frmMain.h"

#include "core/Client.h"
#include "database/SchemaUpdate.h"
#include "database/WorkingYear.h"
#include "platform/report/Picture.h"
#include "platform/values/DateText.h"
#include "platform/values/Files.h"
#include "platform/values/Text.h"
#include "shell/ActivityLog.h"
#include "shell/Login.h"
#include "shell/screens/Preparation.h"
#include "shell/screens/frmAbout.h"
#include "shell/screens/frmLogin.h"

#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <utility>

namespace {

constexpr const char* label = "Main";
/// It is read whole. A photograph as large as the largest screen is a few MB.
constexpr qint64 largestPicture = 16 << 20;

// command is the object name of a menu action and must occur in the menu table, as the button
// triggers that action.
struct ToolButton {
    const char* key;
    const char* icon;
    const char* command;
};

constexpr std::array<ToolButton, 6> toolButtons{{
    {"Employee Details", "employee", "mnuEmployeeDetails"},
    {"Wages Register", "register", "mnuWagesRegister"},
    {"Wage Info.", "wages", "mnuWageInfo"},
    {"Contribution Info.", "contribution", "mnuEmployerContributionInfo"},
    {"About", "about", "mnuAbout"},
    {"Exit", "exit", "mnuExit"},
}};

QString Get_Computer_Name()
{
    return QSysInfo::machineHostName();
}

// Nothing hides an entry for good; the other conditions are read from the session at each call.
bool Is_Shown(ShownWith condition, const Session& session)
{
    switch (condition) {
    case ShownWith::Everything:
        return true;
    case ShownWith::Commissions:
        return session.Current_Client().Has_Commissions();
    case ShownWith::OverTime:
        return session.Current_Client().Has_OverTime();
    case ShownWith::FinancialYears:
        return session.gbGeneralDB;
    case ShownWith::Nothing:
        break;
    }
    return false;
}

} // namespace

frmMain::frmMain(Session& session, Commands screens) : session(session), commands(std::move(screens))
{
    setObjectName("frmMain");
    setWindowIcon(Icon("kelvora"));
    setCentralWidget(workspace);
    workspace->setFocus(); // With nobody to hand the keyboard back to, the menu bar would keep it.
    setContextMenuPolicy(Qt::NoContextMenu);
    // The window's own commands join those passed in and replace one of the same name. They must
    // be there before Refresh, which disables commands without a handler.
    commands["mnuExit"] = [this](Session&) { close(); };
    commands["mnuClearLog"] = [this](Session&) { Clear_Log(); };
    commands["mnuAbout"] = [](Session& session) { Show_Modal<frmAbout>(session); };
    // The menus come before the toolbar, which looks up the actions made here.
    Add_Entries(menuBar(), Menu_Bar());
    Add_Toolbar();
    Add_Status_Bar();
    connect(workspace, &Workspace::Command_Requested, this, &frmMain::Trigger);
    Refresh();
}

void frmMain::Add_Entries(QWidget* menu, const std::vector<MenuEntry>& entries)
{
    // The handlers and items keep the address of each entry, so the menu table has to outlive the
    // window.
    for (const MenuEntry& entry : entries) {
        QAction* action = nullptr;
        if (entry.entries.empty()) {
            action = new QAction(entry.caption, this);
            action->setSeparator(!entry.name);
            action->setShortcut(QKeySequence(entry.shortcut));
            connect(action, &QAction::triggered, this, [this, &entry] { Run(entry); });
        } else {
            auto* submenu = new QMenu(entry.caption, this);
            Add_Entries(submenu, entry.entries);
            action = submenu->menuAction();
        }
        action->setObjectName(entry.name);
        menu->addAction(action);
        // Separators and menus are listed too, so that Set_Menu_Visibility can hide them.
        items.emplace_back(&entry, action);
    }
}

void frmMain::Add_Toolbar()
{
    auto* toolbar = Named<QToolBar>("Toolbar1");
    toolbar->setMovable(false);
    toolbar->setIconSize({32, 32});
    for (const ToolButton& button : toolButtons) {
        auto* command = findChild<QAction*>(button.command);
        QAction* tool = toolbar->addAction(Icon(button.icon), button.key, command, &QAction::trigger);
        // This passes on changes only. Both actions start enabled, so the connection has to be
        // made before the first Refresh disables commands.
        connect(command, &QAction::enabledChanged, tool, &QAction::setEnabled);
    }
    addToolBar(Qt::LeftToolBarArea, toolbar);
}

void frmMain::Add_Status_Bar()
{
    QLabel* const lblMaker = new ValueLabel("lblMaker");
    lblMaker->setText("Quorvane ");
    statusBar()->setObjectName("StatusBar1");
    for (QLabel* panel : {lblMaker, lblUser, lblClient}) {
        statusBar()->addPermanentWidget(panel, panel == lblClient ? 2 : 1);
        panel->installEventFilter(this);
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the three status panels, so a click on one of them opens About.
    if (event->type() == QEvent::MouseButtonRelease)
        Trigger("mnuAbout");
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::Load()
{
    // Each step has its own guard, so that a failure in one does not keep the next from running.
    const auto step = [this](const std::function<void()>& work) {
        Guard(session.prompts, label, "MDIForm_Load", work);
    };
    step([this] { session.rates = Load_Contribution_Rates(session.Working_Database()); });
    step([this] {
        const QString path = session.Find_Resource("Misc/MainPic.Jpg");
        if (!session.gbShowBackPicture || !QFile::exists(path))
            return;
        Check_Is_File(path, largestPicture);
        // Decoded only as large as it takes to cover the screen, which holds the workspace.
        const QImage picture = Read_Picture(path, screen()->size() * devicePixelRatio(),
                                            {.fit = Qt::KeepAspectRatioByExpanding});
        workspace->Set_Background_Picture(QPixmap::fromImage(picture));
    });
    step([this] {
        Update_Database_Changes(session.Working_Database(),
                                [this](const QString& text) { session.prompts.Error(text); });
    });
    // Comes after the database changes, so that the settings are read from the updated database.
    step([this] { session.general = Set_General_Settings(session.Working_Database()); });
}

bool frmMain::Ask_For_Login()
{
    Show_Modal<frmLogin>(session);
    // An empty name means that the login was cancelled, and the window closes with it.
    if (session.gsUserName.isEmpty()) {
        close();
        return false;
    }
    Refresh();
    return true;
}

void frmMain::Trigger(const QString& command)
{
    findChild<QAction*>(command)->trigger();
}

void frmMain::Run(const MenuEntry& entry)
{
    // The routine name handed to the guard: mnuAbout gives mnuAbout_Click.
    const QByteArray routine = entry.name + QByteArray("_Click");
    Guard(session.prompts, label, routine.constData(), [&] {
        if (Prepare_Command(session, entry.before))
            commands.at(entry.name)(session);
    });
    // Needed after a refused command as well, since Prepare_Command may already have changed the
    // session.
    Refresh();
}

void frmMain::Clear_Log()
{
    if (!session.prompts.Confirm("Clear Activity Log ?"))
        return;
    Clear_Activity_Log(session.Working_Database(), session.gsUserName, session.clock.Now());
    session.prompts.Inform("Activity log cleared");
}

void frmMain::changeEvent(QEvent* event)
{
    // This also happens when a modal screen or a message box closes and the window becomes active
    // again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Refresh();
    QMainWindow::changeEvent(event);
}

void frmMain::Refresh()
{
    // Activation can still change after the close was accepted; the session is then no longer read
    // for display.
    if (closed)
        return;
    // A year opening in 2023 and closing in 2024 reads 2023-24.
    const QString year =
        Format_Date(session.gsOpeningDate, u"yyyy") + "-" + Format_Date(session.gsClosingDate, u"yy");
    // exchange returns the former path, so the title is set only when the database file has
    // changed.
    if (std::exchange(captionedFile, session.gsDBPath) != session.gsDBPath)
        setWindowTitle(session.gbGeneralDB ? "Kel-Vora: " + year : QString("Kel-Vora"));
    lblUser->setText(session.gsUserName);
    lblClient->setText(session.gsClientName);
    try {
        Load_User_Rights(session);
    } catch (const Failure& failure) {
        // Closing a box would activate the window and fail again. The rights last read stay.
        qWarning("The user's rights could not be read: %s", failure.what());
    }
    Set_Menu_Visibility();
    Apply_User_Rights();
}

void frmMain::Set_Menu_Visibility()
{
    for (const auto& [entry, action] : items)
        action->setVisible(Is_Shown(entry->shownWith, session));
}

void frmMain::Apply_User_Rights()
{
    for (const auto& [entry, action] : items) {
        // A command is enabled if it has a handler and either asks for no right or the user holds
        // it. Menus and separators are left alone.
        if (entry->name && entry->entries.empty())
            action->setEnabled(commands.contains(entry->name) &&
                               (!entry->right || session.rights.*entry->right));
    }
    // Comes after the loop, whose result it replaces: this command depends on being administrator.
    findChild<QAction*>("mnuUserProfile")->setEnabled(session.gbAdministrator);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->setAccepted(workspace->Close_All_Forms());
    // closed is set only once the close is accepted, and its former value keeps the steps below
    // from running twice.
    if (!event->isAccepted() || std::exchange(closed, true))
        return;
    // The logout entry and the backup are guarded apart, so a failed entry does not stop the
    // backup.
    Guard(session.prompts, label, "MDIForm_Unload", [this] {
        Log_Activity(session.Working_Database(), session.gsUserName, session.clock.Now(), "Logout",
                     "Successfully logout");
    });
    // TESK is the maker's own computer.
    if (!session.gsUserName.isEmpty() && !Is_Same_Text(Get_Computer_Name(), "TESK") &&
        commands.contains(autoBackup))
        Guard(session.prompts, label, autoBackup, [this] { commands.at(autoBackup)(session); });
}
