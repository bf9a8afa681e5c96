#include "platform/ui/DateBox.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Window.h"
#include "platform/values/DateText.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolTip>
#include <QWidgetAction>

namespace {

const QDate earliest(1900, 1, 1);
const QDate latest(2200, 1, 31);

/// What the box says of a text that it cannot take.
QString Expected_Date(const QString& text)
{
    if (Parse_Date(text).isValid())
        return QString("Type a date from %1 to %2.").arg(Format_Date(earliest), Format_Date(latest));
    // The clerk did type the day first: the month is only shorter than he thought.
    if (const std::optional<DateParts> parts = Read_Date_Parts(text)) {
        const QDate first(parts->year, parts->month, 1);
        if (first.isValid() && parts->day > first.daysInMonth())
            return QString("%1 %2 has no day %3.")
                .arg(Month_Name(parts->month))
                .arg(parts->year)
                .arg(parts->day);
    }
    return "Type the date day first, as 01/04/2026, 01042026 or 010426.";
}

} // namespace

DateBox::DateBox(const QString& name, Presence presence) : TextBox(name, 10), presence(presence)
{
    static const QIcon calendar = Icon("calendar");
    Restrict_To("[-/.0-9]*");
    Set_Width(12);
    setToolTip("dd/mm/yyyy");
    connect(addAction(calendar, TrailingPosition), &QAction::triggered, this, &DateBox::Show_Calendar);
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (Holds_Acceptable_Text())
            emit Date_Edited();
    });
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (Holds_Unreadable_Text())
            Hold_Focus_When_Settled();
    });
}

bool DateBox::Holds_Acceptable_Text() const
{
    if (text().isEmpty())
        return presence == MayBeEmpty;
    const QDate typed = Parse_Date(text());
    return typed >= earliest && typed <= latest;
}

bool DateBox::Holds_Unreadable_Text() const
{
    // What the program put in is a date; only what was typed since can be none.
    return isModified() && !Holds_Acceptable_Text();
}

bool DateBox::Can_Be_Mended() const
{
    return Holds_Unreadable_Text() && isEnabled() && isVisible();
}

bool DateBox::Refuse_Unreadable_Text()
{
    if (!Can_Be_Mended())
        return false;
    Mark_Unreadable_Text();
    QApplication::beep();
    emit Date_Edited(); // Listeners may have seen another date on the way.
    return true;
}

void DateBox::Mark_Unreadable_Text()
{
    selectAll();
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), Expected_Date(text()), this);
}

// A focus change, or a mouse button let go, hides a tip at once: the box speaks when they are over.
void DateBox::Hold_Focus_When_Settled()
{
    if (QApplication::mouseButtons() != Qt::NoButton)
        qApp->installEventFilter(this);
    else
        QTimer::singleShot(0, this, &DateBox::Hold_Focus);
}

bool DateBox::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, &DateBox::Hold_Focus);
    }
    return false;
}

// The focus stays while the clerk works in the box's own window. In another window of the workspace he
// is free, and the box waits, still marked, for him to come back. One box at a time holds it.
void DateBox::Hold_Focus()
{
    const QWidget* const focused = QApplication::focusWidget();
    if (focused == this) {
        if (Holds_Unreadable_Text())
            Mark_Unreadable_Text();
        return;
    }
    const QWidget* own = Window_Of(this);
    if (!own)
        own = window();
    const auto* other = qobject_cast<const DateBox*>(focused);
    const bool elsewhereInOwnWindow = focused && own->isAncestorOf(focused);
    if (elsewhereInOwnWindow && !(other && other->Holds_Unreadable_Text()) && Can_Be_Mended()) {
        setFocus(Qt::OtherFocusReason);
        Refuse_Unreadable_Text();
    }
}

QDate DateBox::Date() const
{
    return Holds_Acceptable_Text() ? Parse_Date(text()) : settled;
}

void DateBox::Set_Date(QDate date)
{
    settled = date;
    setText(Format_Date(date));
}

void DateBox::Choose(QDate date)
{
    Set_Date(std::clamp(date, earliest, latest));
    emit Date_Edited();
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const bool steps = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (Is_Enter(event) && Refuse_Unreadable_Text())
        event->accept(); // Neither moves on nor presses the window's default button.
    else if (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier))
        Show_Calendar();
    else if (steps && Date().isValid())
        Choose(Date().addDays(event->key() == Qt::Key_Up ? 1 : -1));
    else
        Type(event);
}

void DateBox::Type(QKeyEvent* event)
{
    // As in a date picker, digits typed over the date shown start a new one, wherever the caret
    // stands: inserted into a full box they would be dropped without a sign.
    const QString typed = event->text();
    if (!isModified() && !hasSelectedText() && typed.size() == 1 && typed.front().isDigit())
        selectAll();
    TextBox::keyPressEvent(event);
}

bool DateBox::focusNextPrevChild(bool next)
{
    return Refuse_Unreadable_Text() || TextBox::focusNextPrevChild(next);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    const bool leaves =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (leaves && !Holds_Unreadable_Text())
        Set_Date(Date());
    TextBox::focusOutEvent(event);
}

void DateBox::Show_Calendar()
{
    auto* popup = new QMenu(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendar = new QCalendarWidget;
    calendar->setLocale(QLocale(QLocale::English, QLocale::India));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setDateRange(earliest, latest);
    calendar->setSelectedDate(Date());
    for (const auto picked : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        connect(calendar, picked, this, [this, popup](QDate date) {
            popup->close();
            Choose(date);
        });
    }
    auto* holder = new QWidgetAction(popup);
    holder->setDefaultWidget(calendar);
    popup->addAction(holder);
    popup->popup(mapToGlobal(rect().bottomLeft()));
    calendar->setFocus();
}
