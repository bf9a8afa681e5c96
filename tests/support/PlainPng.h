#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

/// A PNG of one colour, made of a megabyte of rows deflated once and repeated: one of 60,000 x 60,000 pixels
/// holds 10.8 MB and is made in a fraction of a second, while decoding it takes as long as that of any
/// picture of its size.
[[nodiscard]] QByteArray Plain_Png(QSize size, QColor colour = Qt::white);
