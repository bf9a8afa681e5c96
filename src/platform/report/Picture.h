#pragma once

#include <QImage>

#include <functional>

/// A third more pixels than any camera takes: the largest, in phones, take 200 million (16,320 x 12,240).
/// Decoding takes time for every pixel, whatever size the picture is shown at: 3 to 6 s for a PNG at this
/// bound.
inline constexpr qint64 mostPicturePixels = qint64(1) << 28;

/// Half as much again as the slowest picture within the bounds takes here, a PNG of `mostPicturePixels`
/// whose every row is filtered, 5 to 7 s: a JPEG of a few hundred kilobytes whose scans come thousands of
/// times more takes minutes.
inline constexpr int mostPictureSeconds = 10;

/// How a picture is read and shown.
struct PictureReading {
    Qt::AspectRatioMode fit = Qt::KeepAspectRatio;
    bool isTurnedAsTaken = false; ///< Turned upright as the camera says it was held.
    /// Looked at while the picture is decoded, such as a report's clock: true stops the decoding.
    std::function<bool()> isStopped;
};

/// The picture in the file at `path`, or that `bytes` hold, such as a logo kept in a data file, shrunk as it
/// is decoded when it is larger than `room` fitted as `how` says, so that no more than the room is held.
///
/// It is read only as one of the kinds that the program offers, JPEG, PNG, BMP and GIF, whatever its name
/// says, and is judged by what its header states before any of it is decoded. One of more than
/// `mostPicturePixels`, a JPEG that the decoder would hold more than 256 MiB of, one that takes more than
/// `mostPictureSeconds` to decode or is stopped, or one that cannot be read, throws, naming `name`.
[[nodiscard]] QImage Read_Picture(const QString& path, QSize room, const PictureReading& how = {});
[[nodiscard]] QImage Read_Picture(const QByteArray& bytes, QSize room, const QString& name,
                                  const PictureReading& how = {});
