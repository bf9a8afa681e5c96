#pragma once

#include <QRect>

class QSettings;

// Positions are kept by caption, in twips; these take and give pixels.

[[nodiscard]] QPoint Load_Form_Position(const QSettings& settings, const QString& caption);
void Save_Form_Position(QSettings& settings, const QString& caption, QPoint position);

/// Where a window must stand to lie inside an area. One that is too large keeps its title bar in reach.
[[nodiscard]] QPoint Keep_Form_Inside_MDI(const QRect& window, QSize area);
