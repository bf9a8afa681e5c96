#include "support/InChild.h"

#include "platform/values/Failure.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QThreadPool>

#include <exception>
#include <fcntl.h>
#include <new>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void Write_All(int descriptor, const QByteArray& bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t piece = ::write(descriptor, bytes.constData() + written, bytes.size() - written);
        if (piece <= 0)
            return;
        written += piece;
    }
}

/// Address space for a child, so that work which eats memory without end fails there and not on the
/// machine. The address sanitizer reserves far more than this for itself, so it goes without.
constexpr rlim_t childAddressSpace = rlim_t(4) << 30;

[[noreturn]] void Run_Child(int output, const std::function<QString()>& work)
{
#ifndef __SANITIZE_ADDRESS__
    const rlimit space{childAddressSpace, childAddressSpace};
    ::setrlimit(RLIMIT_AS, &space);
#endif
    char outcome = 'R';
    QString text;
    try {
        text = work();
    } catch (const Failure& failure) {
        outcome = 'T';
        text = failure.description;
    } catch (const std::bad_alloc&) {
        outcome = 'T';
        text = "out of memory";
    } catch (const std::exception& failure) {
        outcome = 'T';
        text = QString::fromLocal8Bit(failure.what());
    }
    Write_All(output, QByteArray(1, outcome) + text.toUtf8());
    ::_exit(0); // Neither the test framework's nor Qt's teardown belongs to the child.
}

qint64 Status_KiB(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toLongLong();
    }
    return 0;
}

} // namespace

ChildOutcome Run_In_Child(std::chrono::milliseconds limit, const std::function<QString()>& work)
{
    // Painting shares its work out among the threads of the global pool, which the child does not inherit: a
    // pool that believed it had them would leave a child that paints waiting for ever. Emptied, it starts its
    // own in the child.
    QThreadPool::globalInstance()->waitForDone();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return {ChildOutcome::Died, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        Run_Child(ends[1], work);
    }
    ::close(ends[1]);

    // The pipe is read until the child closes it by ending; programs that it starts do not inherit it.
    QByteArray said;
    bool hasClosed = false;
    const QDeadlineTimer deadline(limit);
    while (!hasClosed && child > 0 && !deadline.hasExpired()) {
        pollfd watched{ends[0], POLLIN, 0};
        if (::poll(&watched, 1, static_cast<int>(deadline.remainingTime())) <= 0)
            continue;
        char piece[4096];
        const ssize_t read = ::read(ends[0], piece, sizeof piece);
        if (read > 0)
            said.append(piece, read);
        else
            hasClosed = true;
    }
    ::close(ends[0]);
    if (child <= 0)
        return {ChildOutcome::Died, "no child process"};
    if (!hasClosed)
        ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    if (!hasClosed)
        return {ChildOutcome::TimedOut, {}};
    if (said.isEmpty() || !WIFEXITED(status))
        return {ChildOutcome::Died,
                WIFSIGNALED(status) ? QString("signal %1").arg(WTERMSIG(status)) : QString()};
    const QString text = QString::fromUtf8(said.mid(1));
    return {said.front() == 'R' ? ChildOutcome::Returned : ChildOutcome::Threw, text};
}

Measured Measure_In_Child(std::chrono::milliseconds limit, const std::function<QString()>& work)
{
    const ChildOutcome outcome = Run_In_Child(limit, [&] {
        // From here the high-water mark counts what this child takes.
        QFile marks("/proc/self/clear_refs");
        if (marks.open(QIODevice::WriteOnly))
            marks.write("5");
        marks.close();
        const qint64 before = Status_KiB("VmRSS");
        QElapsedTimer timer;
        timer.start();
        QString said;
        try {
            said = work();
        } catch (const Failure& failure) {
            said = failure.description;
        }
        return QString("%1 %2 %3").arg(timer.elapsed()).arg((Status_KiB("VmHWM") - before) >> 10).arg(said);
    });
    if (outcome.end != ChildOutcome::Returned)
        return {outcome.end, outcome.text.toStdString()};
    const QStringList parts = outcome.text.split(u' ');
    return {outcome.end, parts.mid(2).join(u' ').toStdString(), parts[0].toLongLong(), parts[1].toLongLong()};
}
