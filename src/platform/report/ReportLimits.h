#pragma once

#include "platform/sql/ReadOnlyScope.h"
#include "platform/values/Clock.h"
#include "platform/values/Failure.h"
#include "platform/values/TimeLimit.h"

/// How far one report may go. A template is a text that anyone can edit: one that would run or grow
/// without end is stopped with a message, and the program goes on. The largest real report, a yearly
/// Form 3A of 5,000 employees, lays some 55,000 rows out on 5,000 pages in about a second.
struct ReportLimits {
    int seconds = userSqlSeconds;
    int rows = 1'000'000;
    int pages = 50'000;
    /// Bytes of one text or picture, such as a firm's logo. The longest text of that Form 3A has 31 bytes,
    /// and the longest of any report some 70.
    int valueBytes = userSqlLongestValue;
    /// Bytes of all the values and laid-out pages that the report holds, and also of what the engine may take
    /// to read the values. Those of that Form 3A take some 24 MB for its 54,500 rows and 91 MB in all.
    qint64 heldBytes = userSqlMemory;
};

/// Holds one report to its limits. Its time counts from when the watch is made, as the report is chosen, so
/// that reading its template and its layout count as well as reading its rows.
class ReportWatch {
public:
    ReportWatch(const Clock& clock, const ReportLimits& limits);

    [[nodiscard]] const ReportLimits& Limits() const { return limits; }

    [[nodiscard]] bool Is_Overdue() const;
    /// What is said of a report that took too long.
    [[nodiscard]] Failure Overdue() const;
    /// Throws when the report took too long, for work done in many small steps: the clock, which takes some
    /// microseconds to read, is looked at in the first step and then in every hundredth.
    void Check_Time() const;

    /// Each throws when the report has gone too far.
    void Check_Rows(int count) const;
    /// Also checks the time, as laying out a page takes some.
    void Check_Pages(int count) const;
    void Check_Held(qint64 bytes) const;
    /// What is said of a report that would hold too much.
    [[nodiscard]] Failure Too_Much_Held() const;

private:
    ReportLimits limits;
    TimeLimit time;
    mutable int steps = 0; ///< Of Check_Time().
};
