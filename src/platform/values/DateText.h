#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates read and show day first, with English month names, whatever the locale.

/// `pattern` as for QDate::toString. An empty date gives an empty text.
[[nodiscard]] QString Format_Date(QDate date, QStringView pattern = u"dd/MM/yyyy");

/// Reads 5/2/2005, 05-02-2005, 5.2.2005, 05/Feb/2005, 05022005 and 050205 (a year from 1950 to 2049);
/// anything else gives an empty date.
[[nodiscard]] QDate Parse_Date(const QString& text);

/// The day, month and year written in one of the forms that Parse_Date reads, even where they make no
/// date, as in 31/02/2026; a month name that it does not know is month 0.
struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;
};
[[nodiscard]] std::optional<DateParts> Read_Date_Parts(const QString& text);

/// "January" for 1.
[[nodiscard]] QString Month_Name(int month);

/// 1 for "January" or "jan"; 0 for a text that names no month.
[[nodiscard]] int Month_Number(QStringView name);
