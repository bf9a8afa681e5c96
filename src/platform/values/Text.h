#pragma once

#include <QString>

/// Whether two texts are equal when case is ignored.
[[nodiscard]] bool Is_Same_Text(const QString& a, const QString& b);

/// The text of a multi-line box without the blanks and line breaks around it.
[[nodiscard]] QString Trim_Line_Breaks(QString text);

/// The first letter of every word in upper case, the others in lower case.
[[nodiscard]] QString Proper_Case(const QString& text);
