/*
 * Builds a font sized in tenths of a point and measures text with it. The constructor stores the
 * widths of the characters from the blank to code 127, which Width_Of() adds up. Wrap() relies on
 * those sums to fill each line with as many words as fit.
 */
#include "platform/report/Typeface.h"

#include <algorithm>

namespace {

QFont Make_Font(double points, bool bold, bool italic)
{
    QFont font("Noto Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(points * unitsPerPoint)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without kerning and ligatures, a Latin text is as wide as the sum of its letters.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace

Typeface::Typeface(double points, bool bold, bool italic)
    : font(Make_Font(points, bold, italic)), metrics(font)
{
    // Codes below the blank keep the width 0, so a tab or a line break adds nothing to a sum.
    for (std::size_t code = u' '; code < asciiWidths.size(); ++code)
        asciiWidths[code] = static_cast<float>(metrics.horizontalAdvance(QChar(static_cast<int>(code))));
}

float Typeface::Width_Of(QStringView text) const
{
    float width = 0;
    for (const QChar c : text) {
        // One character beyond the table has the whole text measured by the metrics instead.
        if (c.unicode() >= asciiWidths.size())
            return static_cast<float>(metrics.horizontalAdvance(text.toString()));
        width += asciiWidths[c.unicode()];
    }
    return width;
}

QStringList Typeface::Wrap(const QString& text, float width) const
{
    if (!text.contains(u'\n') && Width_Of(text) <= width)
        return {text};
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QString line;
        // An empty paragraph still gives one empty word, hence an empty line. A word wider than
        // the limit gets a line of its own, unbroken.
        for (const QString& word : paragraph.simplified().split(u' ')) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            const bool fits = line.isEmpty() || Width_Of(longer) <= width;
            if (!fits)
                lines << line;
            line = fits ? longer : word;
        }
        lines << line;
    }
    return lines;
}
