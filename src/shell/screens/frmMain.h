#pragma once

#include "core/screens/Workspace.h"
#include "shell/Menus.h"

#include <QMainWindow>

#include <map>

/// What each menu command does once the main window has prepared it, by the command's name.
using Commands = std::map<QString, std::function<void(Session&)>>;

/// The frame of the program: menus, toolbar, status bar and the child windows.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    /// The command that is run at the close, when somebody had logged in.
    static constexpr const char* autoBackup = "Auto_Backup_Data";

    frmMain(Session& session, Commands commands);

    /// Reads the rates and settings and brings the database up to date. A step that fails is
    /// reported, and the others still run.
    void Load();
    /// Shows the login over the window. When it is cancelled, closes the window and returns false.
    bool Ask_For_Login();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Add_Entries(QWidget* menu, const std::vector<MenuEntry>& entries);
    void Add_Toolbar();
    void Add_Status_Bar();
    void Run(const MenuEntry& entry);
    void Trigger(const QString& command);
    void Clear_Log();

    /// Brings the caption, the status bar and the menus in line with the session.
    void Refresh();
    void Apply_User_Rights();
    void Set_Menu_Visibility();

    Session& session;
    Commands commands;
    std::vector<std::pair<const MenuEntry*, QAction*>> items;
    Workspace* const workspace = new Workspace(session);
    QLabel* const lblUser = new ValueLabel("lblUser", 20);
    QLabel* const lblClient = new ValueLabel("lblClient", 20);
    QString captionedFile; ///< The working database that the caption was made for.
    bool closed = false;
};
