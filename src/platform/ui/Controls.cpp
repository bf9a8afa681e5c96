/*
 * Supplies the small controls that windows share, along with legible text colours, pictures and a
 * wait pointer that lasts as long as its object. Widths are counted in digits by Width_Of, so they
 * follow the widget's font. Pictures and icons are drawn from SVG resources by Render, at the
 * pixel density of the screen.
 */
#include "platform/ui/Controls.h"

#include "platform/values/NumberText.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>

namespace {

QPixmap Render(const QString& path, int height)
{
    QSvgRenderer drawing(path);
    const qreal ratio = qApp->devicePixelRatio();
    // The huge width leaves the height as the only limit. A drawing of 200 by 100 at height 40
    // becomes 80 by 40, and at a ratio of 1.5 it gets 120 by 60 pixels.
    QPixmap pixmap(drawing.defaultSize().scaled(QWIDGETSIZE_MAX, height, Qt::KeepAspectRatio) * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawing.render(&painter);
    painter.end();
    // With the ratio set, those 120 by 60 pixels count as 80 by 40 in a layout.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

Button::Button(const QString& name, const QString& caption, const QString& tip) : QPushButton(caption)
{
    setObjectName(name);
    setToolTip(tip);
    // Some platforms give a clicked button no focus. Taking it on the press lets the box being
    // left handle its loss of focus before clicked arrives.
    connect(this, &QPushButton::pressed, this, [this] { setFocus(Qt::ShortcutFocusReason); });
}

ValueLabel::ValueLabel(const QString& name, int characters, Qt::Alignment alignment)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    // Flat on the window's own background: a figure drawn as a box was taken for one, and what the
    // clerk typed went into the box that had the keyboard.
    // The room of a box's frame stays, so that its text lines up with the text of the boxes.
    setFrameStyle(QFrame::NoFrame);
    setAlignment(alignment | Qt::AlignVCenter);
    setMargin(1 + style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this));
    setMinimumWidth(Width_Of(this, characters + 1));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

AmountLabel::AmountLabel(const QString& name, int decimals, int characters)
    : ValueLabel(name, characters, Qt::AlignRight), decimals(decimals)
{
}

void AmountLabel::Set_Value(Currency value)
{
    setText(Format_Fixed(value, decimals));
    // The width only grows, so a shorter figure later does not narrow the label.
    setMinimumWidth(std::max(minimumWidth(), Width_Of(this, text().size() + 1)));
}

QLabel* Bold_Label(const QString& text)
{
    auto* label = new QLabel(text);
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QColor Legible(const QColor& colour, const QColor& background)
{
    constexpr int lightnessOnDark = 185;
    // Hue and saturation stay, and only the lightness is replaced: black becomes a light grey of
    // 185.
    return background.lightness() < 128
               ? QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), lightnessOnDark)
               : colour;
}

void Colour_Text(QLabel* label, const QColor& colour)
{
    QPalette coloured;
    // The background is looked up once, so a later change of palette needs another call.
    coloured.setColor(QPalette::WindowText, Legible(colour, label->palette().window().color()));
    label->setPalette(coloured);
}

QLabel* Picture(const QString& name, int height)
{
    auto* label = new QLabel;
    label->setPixmap(Render(":/pictures/" + name + ".svg", height));
    return label;
}

QIcon Icon(const QString& name)
{
    constexpr int largestUse = 96;
    // Rendered once at the largest size, because QIcon scales a pixmap down but not up.
    return Render(":/icons/" + name + ".svg", largestUse);
}

int Width_Of(const QWidget* widget, int characters)
{
    return widget->fontMetrics().horizontalAdvance(u'0') * characters;
}

BusyPointer::BusyPointer()
{
    // Qt stacks override cursors, so these objects may nest; each must be matched by one restore.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer()
{
    QGuiApplication::restoreOverrideCursor();
}
