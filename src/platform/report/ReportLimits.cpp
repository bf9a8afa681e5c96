#include "platform/report/ReportLimits.h"

#include <QLocale>

ReportWatch::ReportWatch(const Clock& clock, const ReportLimits& limits)
    : clock(clock), limits(limits), start(clock.Now())
{
}

bool ReportWatch::Is_Overdue() const
{
    return start.msecsTo(clock.Now()) >= 1000LL * limits.seconds;
}

Failure ReportWatch::Overdue() const
{
    return Failure(QString("The report was stopped after %1 seconds.").arg(limits.seconds));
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
    return Failure(QString("The report was stopped: its values would take more than %1.")
                       .arg(QLocale::c().formattedDataSize(limits.heldBytes, 0, QLocale::DataSizeIecFormat)));
}
