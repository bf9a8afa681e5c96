/*
 * Starts the program: it finds the application folder, takes a lock for it, builds the session and
 * hands over to Run. Run opens the installation, shows the splash screen and the main window, asks
 * for a login and then stays in the event loop until the program ends.
 */
#include "app/Commands.h"
#include "platform/ui/DesktopPrompts.h"
#include "platform/ui/Launcher.h"
#include "shell/screens/StartUp.h"
#include "shell/screens/frmSplash.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

constexpr const char* title = "KEL-VORA";

/// One lock for each application folder, kept outside it.
QString Lock_Path(const QString& folder)
{
    // The path is cleaned first so that spellings such as "/data/x/../y/" and "/data/y" give the
    // same lock. Hashing turns it into a short name without separators.
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(folder).toUtf8(), QCryptographicHash::Sha256);
    // Some systems offer no runtime folder; the temporary one then serves.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return (runtime.isEmpty() ? QDir::tempPath() : runtime) + "/kelvora-" + key.toHex().left(16) + ".lock";
}

int Run(Session& session)
{
    if (!Open_Installation(session))
        return EXIT_FAILURE;
    Show_Modal<frmSplash>(session);

    frmMain window(session, Make_Commands());
    window.resize(1280, 720);
    window.showMaximized();
    window.Load();
    // Giving up at the login is a normal end, unlike an installation that cannot be opened.
    if (!window.Ask_For_Login())
        return EXIT_SUCCESS;
    // Switched off in main, because closing the splash screen or the login would otherwise count
    // as closing the last window and end the program early.
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QApplication::setApplicationName("Kel-Vora");
    QApplication::setDesktopFileName("kelvora");
    QApplication::setWindowIcon(Icon("kelvora"));
    QApplication::setQuitOnLastWindowClosed(false);
    DesktopPrompts prompts(title);

    const QString folder = Installation::Find_Application_Folder();
    // Lives in main, outside the guarded block, so it is held until the session has been
    // destroyed.
    QLockFile lock(Lock_Path(folder));
    lock.setStaleLockTime(0); // Only the death of its process makes a lock stale.
    // Only a lock held by another process stops the start. If the lock file cannot be created, the
    // program goes on without it.
    if (!lock.tryLock() && lock.error() == QLockFile::LockFailedError) {
        prompts.Error(QString(title) + " is already running!\rYou can switch to it using Task bar.");
        return EXIT_FAILURE;
    }

    // Stays a failure unless Run returns, so an error that ends the guarded block early is
    // reported to the caller.
    int status = EXIT_FAILURE;
    Guard(prompts, "Main Module", "Main", [&] {
        // The session is given these objects, so they are declared before it and destroyed after
        // it.
        Clock clock;
        Launcher launcher;
        Session session(Installation::Load(folder), clock, prompts, launcher);
        status = Run(session);
    });
    return status;
}
