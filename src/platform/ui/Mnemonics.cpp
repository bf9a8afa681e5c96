#include "platform/ui/Mnemonics.h"

#include "platform/ui/Window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

/// The button with this mnemonic in the window that has the keyboard, if exactly one can be used.
QPushButton* Find_Button(const QKeySequence& key)
{
    const Window* window = Window_Of(QApplication::focusWidget());
    if (!window)
        return nullptr;
    QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    buttons.removeIf([&](const QPushButton* button) {
        return button->shortcut() != key || !button->isEnabled() || !button->isVisible();
    });
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

bool Would_Be_Typed(const QKeyEvent& key, const QObject* target)
{
    return key.modifiers() == Qt::AltModifier && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z &&
           (qobject_cast<const QLineEdit*>(target) || qobject_cast<const QPlainTextEdit*>(target) ||
            qobject_cast<const QComboBox*>(target) || qobject_cast<const QAbstractItemView*>(target));
}

} // namespace

Mnemonics::Mnemonics(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool Mnemonics::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return Would_Be_Typed(*static_cast<QKeyEvent*>(event), watched);
    if (event->type() != QEvent::Shortcut)
        return false;

    // Qt would offer Alt+S to "&Save" and to the menu "&Setup" in turn. It would also click a tenth of
    // a second late, and what is typed meanwhile would be lost.
    QPushButton* const button = Find_Button(static_cast<QShortcutEvent*>(event)->key());
    if (button)
        button->click();
    return button != nullptr;
}
