#pragma once

#include "core/Session.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/Prompts.h"

/// A session on an existing installation with nobody at the keyboard. The administrator is logged in,
/// every question is answered with Yes and no program is started. Month and window positions go into
/// the installation's own settings, as they would at the desk.
class Unattended : private Prompts, private Launcher {
    Clock clock;

public:
    explicit Unattended(const QString& folder);

    Session session;
    std::function<void(Window&)> onModal; ///< Sees each modal window before it is closed again.
    int errors = 0;                       ///< Error boxes so far; their texts go to the standard error.

private:
    void Tell(const QString& text, Icon icon, const QString& caption) override;
    bool Ask(const QString&, Icon, const QString&) override { return true; }
    QString Choose_File_To_Open(const FileRequest&) override { return {}; }
    QString Choose_File_To_Save(const FileRequest&) override { return {}; }
    QString Choose_Folder(const QString&, const QString&) override { return {}; }
    void Run_Modal(Window& window) override;
    bool Open(const QString&) override { return true; }
    bool Start(const QString&, const QStringList&) override { return true; }
};
