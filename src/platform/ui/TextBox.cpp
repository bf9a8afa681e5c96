/*
 * Keeps the selection and the mouse from working against each other. The focus handler runs before
 * the press that caused it is delivered, selects the text and leaves a mark in `focusedByClick`.
 * The mouse handler consumes that mark and drops that one press.
 */
#include "platform/ui/TextBox.h"

#include "platform/ui/Controls.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>

#include <utility>

TextBox::TextBox(const QString& name, int maxLength)
{
    setObjectName(name);
    if (maxLength > 0)
        setMaxLength(maxLength);
}

void TextBox::Restrict_To(const QString& pattern)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
}

void TextBox::Hide_Text(QChar mask)
{
    setEchoMode(Password);
    // The style sheet takes the mask as a character code: '*' becomes 42.
    setStyleSheet(QString("lineedit-password-character: %1").arg(int{mask.unicode()}));
}

void TextBox::Set_Width(int characters)
{
    this->characters = characters;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TextBox::sizeHint() const
{
    QSize hint = QLineEdit::sizeHint();
    if (characters > 0)
        hint.setWidth(Width_Of(this, characters + 2));
    return hint;
}

QSize TextBox::minimumSizeHint() const
{
    // Keeps the minimum from exceeding a narrow width set by Set_Width().
    return QLineEdit::minimumSizeHint().boundedTo(sizeHint());
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Coming back to the window or from a popup menu keeps the selection the user left.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
    focusedByClick = event->reason() == Qt::MouseFocusReason;
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    // The click that brought the focus must not undo the selection.
    if (!std::exchange(focusedByClick, false))
        QLineEdit::mousePressEvent(event);
}
