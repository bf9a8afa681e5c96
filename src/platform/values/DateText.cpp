/*
 * Converts between dates and text with the C locale's English names. Parsing has two stages:
 * Read_Date_Parts checks only the written form, and Parse_Date lets QDate decide whether the parts
 * make a date. Month names are matched against the same names that Month_Name gives.
 */
#include "platform/values/DateText.h"

#include <QLocale>
#include <QRegularExpression>

QString Format_Date(QDate date, QStringView pattern)
{
    return QLocale::c().toString(date, pattern);
}

QDate Parse_Date(const QString& text)
{
    const std::optional<DateParts> parts = Read_Date_Parts(text);
    // QDate is invalid for impossible parts, such as 31/02 or month 0.
    return parts ? QDate(parts->year, parts->month, parts->day) : QDate();
}

std::optional<DateParts> Read_Date_Parts(const QString& text)
{
    // The (?| group numbers the captures alike in both alternatives, so 1, 2 and 3 are day, month
    // and year either way.
    static const QRegularExpression form(R"(^\s*(?|([0-9]{1,2})[-/.]([0-9]{1,2}|[A-Za-z]+)[-/.]([0-9]{4})|)"
                                         R"(([0-9]{2})([0-9]{2})([0-9]{4}|[0-9]{2}))\s*$)");
    const QRegularExpressionMatch parts = form.match(text);
    if (!parts.hasMatch())
        return std::nullopt;
    const QStringView month = parts.capturedView(2);
    const QStringView year = parts.capturedView(3);
    // Two digits name a year from 1950 to 2049: the births, joinings and payments a clerk types.
    const int century = year.size() == 4 ? 0 : year.toInt() < 50 ? 2000 : 1900;
    // Typed years 49 and 50 become 2049 and 1950. The pattern guarantees that `month` has a first
    // character.
    return DateParts{.day = parts.capturedView(1).toInt(),
                     .month = month.front().isDigit() ? month.toInt() : Month_Number(month),
                     .year = century + year.toInt()};
}

QString Month_Name(int month)
{
    return QLocale::c().monthName(month);
}

int Month_Number(QStringView name)
{
    for (int month = 1; month <= 12; ++month) {
        const QString full = Month_Name(month);
        if (name.compare(full, Qt::CaseInsensitive) == 0 ||
            name.compare(full.left(3), Qt::CaseInsensitive) == 0)
            return month;
    }
    return 0;
}
