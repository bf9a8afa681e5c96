#pragma once

#include "support/Printers.h"

#include <QWidget>

#include <stdexcept>

// Working a window as the user does, through controls found by name. A control that is hidden or
// disabled fails the test; the tab page it lies on is turned to first.

template <class Control = QWidget>
Control& Find(const QWidget& window, const QString& name)
{
    for (QObject* child : window.findChildren<QObject*>(name)) {
        if (auto* control = dynamic_cast<Control*>(child))
            return *control;
    }
    throw std::runtime_error("No such control: " + name.toStdString());
}

/// Lets pending events and deletions happen.
void Settle();
/// Shows a top-level window and gives it the keyboard.
void Activate(QWidget& window);

/// Presses a button, check box or option button.
void Click(QWidget& window, const QString& name);
/// Types over the content of a box.
void Type(QWidget& window, const QString& name, const QString& text);
/// Chooses the entry of a drop-down list.
void Select(QWidget& window, const QString& name, const QString& entry);
/// Presses a key in the control that has the focus.
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

void Click_Cell(QWidget& window, const QString& grid, int row, int column);
/// Types into a cell and presses Enter.
void Type_Cell(QWidget& window, const QString& grid, int row, int column, const QString& text);

/// What a box, label, button or list shows.
[[nodiscard]] QString Text_Of(const QWidget& window, const QString& name);
/// The texts of one column of a grid, from the top.
[[nodiscard]] QStringList Column_Of(const QWidget& window, const QString& grid, int column);
/// The name of the control that has the focus.
[[nodiscard]] QString Focused(const QWidget& window);
