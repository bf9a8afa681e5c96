#include "platform/ui/Launcher.h"

#include "platform/ui/Controls.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

Launcher::Launcher(QString opener, std::chrono::milliseconds handOver)
    : opener(std::move(opener)), handOver(handOver)
{
}

// The opener hands the file to its program and ends, with a status that says whether it found one;
// that takes a moment. The window is painted meanwhile, and what is typed or clicked waits. An opener
// that runs on is the file's program itself, or waits for it, and has found one.
bool Launcher::Open(const QString& path)
{
    const BusyPointer busy;
    auto* process = new QProcess(&running);
    process->start(opener, {path});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    QEventLoop waiting;
    QObject::connect(process, &QProcess::finished, &waiting, &QEventLoop::quit);
    QTimer::singleShot(handOver, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}

bool Launcher::Start(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
