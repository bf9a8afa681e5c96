#pragma once

#include "platform/values/Clock.h"

#include <chrono>

/// The seconds that some work may take on a clock. The time runs from when the limit is made, or, for work
/// done in stretches between which a person may be reading a box, only while a stretch runs.
class TimeLimit {
public:
    enum class Runs { AtOnce, InStretches };

    TimeLimit(const Clock& clock, int seconds, Runs runs = Runs::AtOnce);

    /// The time runs from a start to the stop that follows it.
    void Start();
    void Stop();
    [[nodiscard]] bool Is_Running() const { return runningSince.isValid(); }

    [[nodiscard]] bool Is_Overdue() const { return Time_Left().count() == 0; }
    [[nodiscard]] std::chrono::milliseconds Time_Left() const;
    /// "stopped after 30 seconds", for the message of work that took too long.
    [[nodiscard]] QString Stopped_After() const;

private:
    const Clock& clock;
    int seconds;
    qint64 spentMs = 0;     ///< In the stretches that have ended.
    QDateTime runningSince; ///< Invalid while the time stands still.
};
