#pragma once

#include <QKeyEvent>

/// Either of the keyboard's two Enter keys.
[[nodiscard]] inline bool Is_Enter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
