#pragma once

#include <QImage>

class QImageReader;

/// A third more pixels than any camera takes: the largest, in phones, take 200 million (16,320 x 12,240).
/// Decoding takes time for every pixel, whatever size the picture is shown at: 3 to 6 s for a PNG at this
/// bound.
inline constexpr qint64 mostPicturePixels = qint64(1) << 28;

/// The picture that `reader` reads, shrunk as it is decoded when it is larger than `room` fitted as `fit`
/// says, so that no more than the room is held. It is judged by the size that its header states before any
/// of it is decoded: one of more than `mostPicturePixels`, a progressive JPEG that would hold more than 256
/// MiB while it is decoded, or one that cannot be read, throws, naming `name`.
[[nodiscard]] QImage Read_Picture(QImageReader& reader, QSize room, const QString& name,
                                  Qt::AspectRatioMode fit = Qt::KeepAspectRatio);

/// The picture that `bytes` hold, such as a logo kept in a data file, read as above.
[[nodiscard]] QImage Read_Picture(const QByteArray& bytes, QSize room, const QString& name);
