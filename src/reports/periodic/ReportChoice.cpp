/*
 * Turns the chosen firm and period into report selections, month captions and checks for saved
 * wages.
 */
#include "reports/periodic/ReportChoice.h"

#include "core/Lookups.h"
#include "platform/values/DateText.h"

QString Period::From_Text() const
{
    return Format_Date(from, u"MMMM - yyyy");
}

QString Period::To_Text() const
{
    return Format_Date(to, u"MMMM - yyyy");
}

Selection ReportChoice::Select_Months(const QString& table) const
{
    // The table's name replaces both places of %1, and the values follow the marks: firm, first
    // month, last month.
    return {QString("{%1.FirmID} = ? AND {%1.WageDate} IN ? To ?").arg(table),
            {Currency(firmID), period.from, period.to}};
}

Selection ReportChoice::Select_Firm() const
{
    return {"{FirmDetails.ID} = ?", {Currency(firmID)}};
}

bool Has_Wages(Database& db, const ReportChoice& choice)
{
    // The category is left out, so wages may be found although the category later matches no row.
    return Get_RecordsCount(db, "WagesRegister", ReportChoice::condition, choice.Values()) > 0;
}

bool Has_Wages(Database& db, Period period)
{
    return Get_RecordsCount(db, "WagesRegister", "WageDate BETWEEN ? AND ?", {period.from, period.to}) > 0;
}
