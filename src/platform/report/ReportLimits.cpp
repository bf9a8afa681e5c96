/*
 * Compares the running totals that callers pass in with the limits copied at construction, and
 * throws a Failure carrying the message; a total equal to its limit still passes.
 */
#include "platform/report/ReportLimits.h"

#include <QLocale>

ReportWatch::ReportWatch(const Clock& clock, const ReportLimits& limits)
    : limits(limits), time(clock, limits.seconds)
{
}

bool ReportWatch::Is_Overdue() const
{
    return time.Is_Overdue();
}

Failure ReportWatch::Overdue() const
{
    return Failure("The report was " + time.Stopped_After() + '.');
}

void ReportWatch::Check_Time() const
{
    // The count runs on across all callers of one watch: calls 1, 101 and 201 read the clock.
    if (steps++ % 100 == 0 && Is_Overdue())
        throw Overdue();
}

void ReportWatch::Check_Rows(int count) const
{
    if (count > limits.rows)
        throw Failure(QString("The report was stopped: it would have more than %1 rows.").arg(limits.rows));
}

void ReportWatch::Check_Pages(int count) const
{
    if (count > limits.pages)
        throw Failure(QString("The report was stopped: it would have more than %1 pages.").arg(limits.pages));
    if (Is_Overdue())
        throw Overdue();
}

void ReportWatch::Check_Held(qint64 bytes) const
{
    if (bytes > limits.heldBytes)
        throw Too_Much_Held();
}

Failure ReportWatch::Too_Much_Held() const
{
    // No decimals, in binary units: 1048576 bytes read as 1 MiB.
    return Failure(QString("The report was stopped: its values would take more than %1.")
                       .arg(QLocale::c().formattedDataSize(limits.heldBytes, 0, QLocale::DataSizeIecFormat)));
}
