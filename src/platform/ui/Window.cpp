/*
 * Routes keys and close requests for a window. Keys that the focused widget leaves unhandled
 * arrive in keyPressEvent, which turns them into button clicks or a focus move. Closing passes
 * through closeEvent, where `closingNow` decides whether May_Close() is still asked.
 */
#include "platform/ui/Window.h"

#include "platform/ui/Keys.h"

#include <QCloseEvent>
#include <QPushButton>

Window::Window(const QString& caption)
{
    setWindowTitle(caption);
    // A record is read in the view state, when its boxes are disabled.
    QPalette legible;
    legible.setColor(QPalette::Disabled, QPalette::Text, legible.color(QPalette::Active, QPalette::Text));
    legible.setColor(QPalette::Disabled, QPalette::WindowText,
                     legible.color(QPalette::Active, QPalette::WindowText));
    setPalette(legible);
}

void Window::Close_Now()
{
    // Must be set first: close() runs closeEvent before it returns.
    closingNow = true;
    close();
}

bool Window::Has_Pending_Edit() const
{
    // Searches nested widgets too and compares the exact caption, so renaming a Save button
    // changes the answer.
    return std::ranges::any_of(findChildren<QPushButton*>(),
                               [](const QPushButton* button) { return button->text() == "&Save"; });
}

void Window::Set_Default_Button(QAbstractButton* button)
{
    defaultButton = button;
    if (auto* push = qobject_cast<QPushButton*>(button))
        push->setDefault(true);
}

void Window::Set_Close_Button(QAbstractButton* button)
{
    Set_Cancel_Button(button);
    connect(button, &QAbstractButton::clicked, this, &QWidget::close);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && cancelButton) {
        // click() does nothing while the button is disabled.
        cancelButton->click();
    } else if (!Is_Enter(event)) {
        QWidget::keyPressEvent(event);
    } else if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        // The focused button goes before the default one.
        button->click();
    } else if (defaultButton && defaultButton->isEnabled()) {
        defaultButton->click();
    } else {
        focusNextChild();
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    // Once true it stays true, and the short circuit then skips May_Close().
    closingNow = closingNow || May_Close();
    event->setAccepted(closingNow);
    if (closingNow)
        emit Closed();
}

Window* Window_Of(QWidget* widget)
{
    while (widget && !qobject_cast<Window*>(widget))
        widget = widget->parentWidget();
    // The loop ends only on null or a Window, so the cast needs no check.
    return static_cast<Window*>(widget);
}
