/*
 * Stateless helpers that compare, trim and recase text.
 */
#include "platform/values/Text.h"

bool Is_Same_Text(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Trim_Line_Breaks(QString text)
{
    while (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    while (text.endsWith(u' '))
        text.chop(1);
    while (text.startsWith(u' ') || text.startsWith(u'\r') || text.startsWith(u'\n'))
        text.remove(0, 1);
    return text;
}

QString Proper_Case(const QString& text)
{
    QString proper = text.toLower();
    bool startsWord = true;
    for (QChar& c : proper) {
        if (startsWord)
            c = c.toUpper();
        // Only white space starts a new word, so "o'neil-roy DAS" becomes "O'neil-roy Das".
        startsWord = c.isSpace();
    }
    return proper;
}
