#pragma once

#include <QDate>
#include <QString>

// Dates read and show day first, with English month names, whatever the locale.

/// `pattern` as for QDate::toString. An empty date gives an empty text.
[[nodiscard]] QString Format_Date(QDate date, QStringView pattern = u"dd/MM/yyyy");

/// Reads 5/2/2005, 05-02-2005, 5.2.2005, 05/Feb/2005, 05022005 and 050205 (a year from 1950 to 2049);
/// anything else gives an empty date.
[[nodiscard]] QDate Parse_Date(const QString& text);

/// "January" for 1.
[[nodiscard]] QString Month_Name(int month);

/// 1 for "January" or "jan"; 0 for a text that names no month.
[[nodiscard]] int Month_Number(QStringView name);
