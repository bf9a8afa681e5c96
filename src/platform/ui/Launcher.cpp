#include "platform/ui/Launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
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

bool Is_Program_File(const QFileInfo& file)
{
    return file.isFile() && file.isExecutable();
}
