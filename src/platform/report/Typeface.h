#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <array>

/// Pages are measured in tenths of a point, so that whole pixel sizes give every useful font size.
inline constexpr float unitsPerPoint = 10;
inline constexpr float unitsPerMillimetre = unitsPerPoint * 72 / 25.4F;

/// A font at a size, which measures and wraps text quickly.
class Typeface {
public:
    Typeface(double points, bool bold, bool italic);

    [[nodiscard]] const QFont& Font() const { return font; }
    [[nodiscard]] float Line_Height() const { return 1.3F * static_cast<float>(font.pixelSize()); }
    /// From the top of a line.
    [[nodiscard]] float Baseline() const { return 0.98F * static_cast<float>(font.pixelSize()); }

    [[nodiscard]] float Width_Of(QStringView text) const;
    /// Breaks at line breaks and, where a line would be too wide, at blanks.
    [[nodiscard]] QStringList Wrap(const QString& text, float width) const;

private:
    QFont font;
    QFontMetricsF metrics;
    std::array<float, 128> asciiWidths{};
};
