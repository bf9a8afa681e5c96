/*
 * Edits plain text of limited length. Typing, input methods and pasting each ask Room_Left before
 * they add anything, while text set by the program is not cut. Enter is tracked from key to key in
 * afterEnter, and losing the focus replaces the text with Kept_Text.
 */
#include "platform/ui/MemoBox.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Keys.h"
#include "platform/values/Text.h"

#include <QMimeData>

#include <utility>

MemoBox::MemoBox(const QString& name, int maxLength, int lines, Edges edges)
    : maxLength(maxLength), lines(lines), edges(edges)
{
    setObjectName(name);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString MemoBox::Kept_Text() const
{
    return edges == Trimmed ? Trim_Line_Breaks(toPlainText()) : toPlainText();
}

QSize MemoBox::sizeHint() const
{
    const int margins = 2 * (frameWidth() + qRound(document()->documentMargin()) + 1);
    return {Width_Of(this, 20), lines * fontMetrics().lineSpacing() + margins};
}

qsizetype MemoBox::Room_Left() const
{
    // Selected text counts as room because input replaces it: with a limit of 50, 48 characters
    // and 5 selected leave 7.
    return std::max<qsizetype>(0, maxLength - toPlainText().size() + textCursor().selectedText().size());
}

void MemoBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = Is_Enter(event);
    // Stores this key and yields the previous one, so a second Enter adds no line break.
    if (std::exchange(afterEnter, enter) && enter) {
        focusNextChild();
        return;
    }
    // Keys that add nothing, such as Backspace and the arrows, still work when the box is full.
    const bool adds = enter || (!event->text().isEmpty() && event->text().front().isPrint());
    if (!adds || Room_Left() > 0)
        QPlainTextEdit::keyPressEvent(event);
}

void MemoBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Replaced characters free their room as well.
    event->setCommitString(event->commitString().left(Room_Left() + event->replacementLength()),
                           event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void MemoBox::insertFromMimeData(const QMimeData* source)
{
    insertPlainText(source->text().left(Room_Left()));
}

void MemoBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    afterEnter = false;
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        moveCursor(QTextCursor::End);
}

void MemoBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    const bool staysInUse =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    // Setting the text clears the undo history, so it is done only for a real change.
    if (!staysInUse && Kept_Text() != toPlainText())
        setPlainText(Kept_Text());
}
