#pragma once

#include "platform/report/Typeface.h"

#include <QImage>
#include <QLineF>
#include <QRectF>

#include <vector>

class QPainter;

/// Marks that have found their places: a cell, a block or a whole page.
struct Drawing {
    struct Text {
        QString text;
        const Typeface* face;
        float x;
        float baseline;
        float narrowing; ///< 1, or less for a word that would not fit.
    };
    struct Picture {
        QRectF area;
        QImage image;
    };

    /// Draws `other` into this, `down` lower. The height is the caller's affair.
    void Add(Drawing&& other, float down);
    /// Puts `other` beneath what is there.
    void Append(Drawing&& other);
    /// Takes away and returns the top part, for a drawing that is higher than a page.
    [[nodiscard]] Drawing Cut_Top(float most);

    void Paint(QPainter& painter) const;

    float height = 0;
    std::vector<Text> texts;
    std::vector<QLineF> lines;
    std::vector<QRectF> shades;
    std::vector<Picture> pictures;
};
