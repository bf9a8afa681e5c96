/*
 * Measures work against a budget of seconds by adding up ended stretches and the one still
 * running.
 */
#include "platform/values/TimeLimit.h"

#include <algorithm>

TimeLimit::TimeLimit(const Clock& clock, int seconds, Runs runs) : clock(clock), seconds(seconds)
{
    if (runs == Runs::AtOnce)
        Start();
}

void TimeLimit::Start()
{
    // A second start within a stretch is ignored, so the time already running still counts.
    if (!Is_Running())
        runningSince = clock.Now();
}

void TimeLimit::Stop()
{
    if (!Is_Running())
        return;
    spentMs += runningSince.msecsTo(clock.Now());
    runningSince = {};
}

std::chrono::milliseconds TimeLimit::Time_Left() const
{
    const qint64 spent = spentMs + (Is_Running() ? runningSince.msecsTo(clock.Now()) : 0);
    // Stopping at zero is what lets Is_Overdue test for exactly 0.
    return std::chrono::milliseconds(std::max(1000LL * seconds - spent, 0LL));
}

QString TimeLimit::Stopped_After() const
{
    return QString("stopped after %1 seconds").arg(seconds);
}
