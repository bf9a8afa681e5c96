/*
 * Collects placed marks, stacks and splits them, and paints them. Add and Append move marks out of
 * the other drawing, shifting them down; Cut_Top divides a drawing too tall for its page, and
 * Paint draws the result.
 */
#include "platform/report/Drawing.h"

#include <QPainter>

namespace {

constexpr qreal ruleWidth = 0.45 * unitsPerPoint;
constexpr QRgb shadeColour = 0xECECEC;

} // namespace

void Drawing::Add(Drawing&& other, float down)
{
    for (Text& text : other.texts)
        texts.emplace_back(std::move(text)).baseline += down;
    for (const QLineF& line : other.lines)
        lines.push_back(line.translated(0, down));
    for (const QRectF& shade : other.shades)
        shades.push_back(shade.translated(0, down));
    for (Picture& picture : other.pictures)
        pictures.emplace_back(std::move(picture)).area.translate(0, down);
}

void Drawing::Append(Drawing&& other)
{
    const float top = height;
    height += other.height;
    Add(std::move(other), top);
}

// With `most` 100, a line of text from 90 to 105 moves the cut up to 90, and the rest starts
// there. The cut never falls below half of `most`, and text at or above the top edge counts as
// fitting, so repeated cuts always get further.
Drawing Drawing::Cut_Top(float most)
{
    Drawing top{.height = most};
    Drawing rest;
    // The rest begins above the first line of text that does not fit whole.
    float cut = most;
    for (Text& text : texts) {
        const float above = text.baseline - text.face->Baseline();
        const bool fits = above <= 0 || above + text.face->Line_Height() <= most;
        cut = fits ? cut : std::min(cut, std::max(above, most / 2));
        (fits ? top : rest).texts.push_back(std::move(text));
    }
    for (const QLineF& line : lines) {
        // A rule that crosses the cut is continued in both parts.
        if (line.y1() <= most)
            top.lines.emplace_back(line.p1(), QPointF(line.x2(), std::min<qreal>(line.y2(), most)));
        if (line.y2() > most)
            rest.lines.emplace_back(QPointF(line.x1(), std::max<qreal>(line.y1(), cut)), line.p2());
    }
    // A picture is not split: its top edge decides where it goes.
    for (Picture& picture : pictures)
        (picture.area.top() < cut ? top : rest).pictures.push_back(std::move(picture));

    *this = {.height = height - cut};
    Add(std::move(rest), -cut);
    return top;
}

void Drawing::Paint(QPainter& painter) const
{
    // Shades come first and text last, so that nothing covers the text.
    for (const QRectF& shade : shades)
        painter.fillRect(shade, QColor(shadeColour));
    for (const Picture& picture : pictures)
        painter.drawImage(picture.area, picture.image);
    painter.setPen(QPen(Qt::black, ruleWidth));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));

    const Typeface* face = nullptr;
    for (const Text& text : texts) {
        if (text.face != face)
            painter.setFont((face = text.face)->Font());
        if (text.narrowing == 1) {
            painter.drawText(QPointF(text.x, text.baseline), text.text);
            continue;
        }
        const QTransform before = painter.transform();
        // Narrows the text sideways from its own start, on top of the painter's present transform.
        painter.setTransform(QTransform(text.narrowing, 0, 0, 1, text.x, text.baseline), true);
        painter.drawText(QPointF(), text.text);
        painter.setTransform(before);
    }
}
