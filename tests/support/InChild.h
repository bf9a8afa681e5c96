#pragma once

#include <QString>

#include <string>

#include <chrono>
#include <functional>

/// How work run by `Run_In_Child` ended.
struct ChildOutcome {
    enum End { Returned, Threw, Died, TimedOut };
    End end = Died;
    QString text; ///< What the work returned, or the description of what it threw.
};

/// Runs `work` in a forked copy of this process and waits at most `limit` for it, so that work which
/// hangs, or eats memory without end, fails a test instead of stalling the suite. A child that is still
/// running then is killed. The child has 4 GiB of address space (unlimited under the address sanitizer). What
/// the child writes to files stays; what it changes in memory does not.
[[nodiscard]] ChildOutcome Run_In_Child(std::chrono::milliseconds limit,
                                        const std::function<QString()>& work);

/// How work run by `Measure_In_Child` ended: what it returned or the failure it threw, how long it took, and
/// the most memory that it took on top of what the child held when it began.
struct Measured {
    ChildOutcome::End end = ChildOutcome::Died;
    std::string said;
    qint64 milliseconds = 0;
    qint64 peakMiB = 0;
};

/// `Run_In_Child` with a measure. A `Failure` that the work throws is what it said, and the work has
/// returned.
[[nodiscard]] Measured Measure_In_Child(std::chrono::milliseconds limit,
                                        const std::function<QString()>& work);
