#include "platform/report/Picture.h"

#include "platform/values/Failure.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {

/// A progressive JPEG is decoded whole before any of it is shrunk, and holds two bytes for each sample of
/// each of its colours meanwhile: six a pixel when none is subsampled. Phones and cameras write plain ones,
/// which are decoded a few rows at a time. 256 MiB is a progressive picture of 44 million pixels in full
/// colour, or of 89 million as such pictures are mostly saved.
constexpr qint64 mostProgressiveBytes = qint64(256) << 20;

/// The samples of one colour across or down, in the whole blocks of eight that it is decoded in.
qint64 Whole_Blocks(qint64 samples, int share, int most)
{
    return ((samples * share + most - 1) / most + 7) & ~qint64(7);
}

/// What decoding the progressive JPEG at the start of `head` holds at once, by its frame header; 0 for any
/// other picture, and nothing when `head` ends before that is known.
std::optional<qint64> Progressive_Bytes(const QByteArray& head)
{
    const auto byte = [&](qsizetype at) { return quint8(head.at(at)); };
    const auto number = [&](qsizetype at) { return qint64(qFromBigEndian<quint16>(head.constData() + at)); };
    if (head.size() < 2)
        return head.isEmpty() ? 0 : std::optional<qint64>();
    if (byte(0) != 0xFF || byte(1) != 0xD8)
        return 0;
    // Segments, each a marker and most with their length, up to the frame's.
    qsizetype at = 2;
    while (at + 4 <= head.size()) {
        const quint8 marker = byte(at + 1);
        if (byte(at) != 0xFF || marker == 0xD9 || marker == 0xDA)
            return 0; // No JPEG that the reader decodes, or a scan before any frame.
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += marker == 0xFF ? 1 : 2;
        } else if (marker < 0xC0 || marker > 0xCF || marker == 0xC4 || marker == 0xC8 || marker == 0xCC) {
            at += 2 + number(at + 2);
        } else {
            break;
        }
    }
    if (at + 10 > head.size())
        return {};
    const int components = byte(at + 9);
    if (at + 10 + qsizetype(3) * components > head.size())
        return {};
    if ((byte(at + 1) & 0x03) != 0x02) // Not one of the progressive frames.
        return 0;
    const auto sampling = [&](int component) { return byte(at + 11 + qsizetype(3) * component); };
    int mostAcross = 1;
    int mostDown = 1;
    for (int component = 0; component < components; ++component) {
        mostAcross = std::max(mostAcross, sampling(component) >> 4);
        mostDown = std::max(mostDown, sampling(component) & 0x0F);
    }
    qint64 samples = 0;
    for (int component = 0; component < components; ++component)
        samples += Whole_Blocks(number(at + 7), std::max(sampling(component) >> 4, 1), mostAcross) *
                   Whole_Blocks(number(at + 5), std::max(sampling(component) & 0x0F, 1), mostDown);
    return 2 * samples;
}

/// Looks as far into `device` as it takes, and no further.
qint64 Progressive_Bytes(QIODevice& device)
{
    for (qint64 window = 1 << 16;; window *= 4) {
        const QByteArray head = device.peek(window);
        if (const std::optional<qint64> bytes = Progressive_Bytes(head))
            return *bytes;
        if (head.size() < window)
            return 0; // The reader will say what is wrong with it.
    }
}

Failure Unreadable(const QString& name, const QString& why, QImageReader::ImageReaderError error)
{
    return Failure(QString("Invalid picture: %1: %2").arg(name, why), error);
}

} // namespace

QImage Read_Picture(QImageReader& reader, QSize room, const QString& name, Qt::AspectRatioMode fit)
{
    // Before its size is asked for, which reads on from the start.
    const bool isJpeg = reader.format() == "jpeg";
    const qint64 progressiveBytes = isJpeg && reader.device() ? Progressive_Bytes(*reader.device()) : 0;
    const QSize stated = reader.size();
    if (stated.isEmpty()) {
        // A reader that knows the format but finds no size in the header says nothing of why.
        const bool isSilent = reader.error() == QImageReader::UnknownError;
        throw Unreadable(name, isSilent ? QString("it states no size") : reader.errorString(),
                         reader.error());
    }
    if (qint64(stated.width()) * stated.height() > mostPicturePixels)
        throw Failure(QString("%1 is a picture of %2 x %3 pixels, more than any camera takes.")
                          .arg(name)
                          .arg(stated.width())
                          .arg(stated.height()));
    if (progressiveBytes > mostProgressiveBytes)
        throw Failure(
            QString("%1 is a progressive JPEG of %2 x %3 pixels, which would take more than %4 MiB to "
                    "be shown: save it again as a plain JPEG, or smaller.")
                .arg(name)
                .arg(stated.width())
                .arg(stated.height())
                .arg(mostProgressiveBytes >> 20));
    const QSize fitted = stated.scaled(room, fit).expandedTo({1, 1});
    if (fitted.width() < stated.width() || fitted.height() < stated.height())
        reader.setScaledSize(fitted);
    QImage picture = reader.read();
    if (picture.isNull())
        throw Unreadable(name, reader.errorString(), reader.error());
    return picture;
}

QImage Read_Picture(const QByteArray& bytes, QSize room, const QString& name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Read_Picture(reader, room, name);
}
