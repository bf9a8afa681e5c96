#include "core/screens/FormPosition.h"

#include <QSettings>

namespace {

constexpr int twipsPerPixel = 15;
constexpr float defaultTwips = 200;
constexpr float farthestTwips = 1e6;

int Load_Pixels(const QSettings& settings, const QString& key)
{
    bool isNumber = false;
    const float twips = settings.value("WinPosition/" + key).toFloat(&isNumber);
    return qRound((isNumber && std::abs(twips) < farthestTwips ? twips : defaultTwips) / twipsPerPixel);
}

} // namespace

QPoint Load_Form_Position(const QSettings& settings, const QString& caption)
{
    return {Load_Pixels(settings, caption + " Left"), Load_Pixels(settings, caption + " Top")};
}

void Save_Form_Position(QSettings& settings, const QString& caption, QPoint position)
{
    settings.setValue("WinPosition/" + caption + " Left", position.x() * twipsPerPixel);
    settings.setValue("WinPosition/" + caption + " Top", position.y() * twipsPerPixel);
}

QPoint Keep_Form_Inside_MDI(const QRect& window, QSize area)
{
    return {std::max(0, std::min(window.left(), area.width() - window.width())),
            std::max(0, std::min(window.top(), area.height() - window.height()))};
}
