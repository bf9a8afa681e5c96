#include "platform/ui/Launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool Launcher::Open(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Launcher::Start(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
