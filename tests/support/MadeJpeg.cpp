/*
 * Makes JPEG data for tests in two ways: by writing a small or plain picture with Qt and altering
 * the bytes, or by putting the segments together by hand. Both rest on the layout of a JPEG file,
 * in which a marker is followed by a big-endian length and then the content. The helpers build
 * those pieces, and the three public functions return a whole file in memory.
 */
#include "support/MadeJpeg.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <initializer_list>

#include <gtest/gtest.h>

namespace {

QByteArray Written(const QImage& picture, bool isProgressive)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(isProgressive);
    EXPECT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
    return buffer.data();
}

/// A marker and the segment that it begins, its length counted in.
QByteArray Segment(quint8 marker, const QByteArray& content)
{
    QByteArray segment("\xFF");
    segment += char(marker);
    QByteArray length(2, '\0');
    qToBigEndian(quint16(content.size() + 2), length.data());
    return segment + length + content;
}

QByteArray Bytes(std::initializer_list<int> bytes)
{
    QByteArray made;
    for (const int byte : bytes)
        made += char(byte);
    return made;
}

QByteArray Word(int number)
{
    QByteArray word(2, '\0');
    qToBigEndian(quint16(number), word.data());
    return word;
}

} // namespace

QByteArray Progressive_Jpeg(QSize size)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    QByteArray jpeg = Written(small, true);
    const qsizetype frame = jpeg.indexOf("\xff\xc2");
    EXPECT_GT(frame, 0);
    // Counted from the marker, the frame header holds the marker (2 bytes), the length (2) and the
    // precision (1), so the height is at 5, the width at 7 and the number of components at 9. Each
    // component then takes three bytes, the second of which, first met at 11, is its sampling;
    // 0x11 means not subsampled.
    qToBigEndian(quint16(size.height()), jpeg.data() + frame + 5);
    qToBigEndian(quint16(size.width()), jpeg.data() + frame + 7);
    for (int component = 0; component < jpeg[frame + 9]; ++component)
        jpeg[frame + 11 + 3 * component] = 0x11;
    return jpeg;
}

QByteArray Plain_Jpeg(QSize size, int colours, bool isScanEach)
{
    QByteArray frame = char(8) + Word(size.height()) + Word(size.width()) + char(colours);
    for (int colour = 1; colour <= colours; ++colour)
        frame += Bytes({colour, 0x11, 0});
    // One code of one bit in each table: a difference of 0 for each block's first value, then its end.
    const QByteArray oneCode = QByteArray(1, '\x01') + QByteArray(15, '\0') + QByteArray(1, '\0');
    // The first byte of a 0xC4 segment names its table: 0x00 is DC table 0 and 0x10 is AC table 0,
    // the pair that the 0 after each colour in the scan header selects.
    QByteArray jpeg = "\xFF\xD8" + Segment(0xDB, '\0' + QByteArray(64, '\x01')) + Segment(0xC0, frame) +
                      Segment(0xC4, '\x00' + oneCode) + Segment(0xC4, '\x10' + oneCode);
    const auto scan = [](int first, int count) {
        QByteArray header(1, char(count));
        for (int colour = first; colour < first + count; ++colour)
            header += Bytes({colour, 0});
        return Segment(0xDA, header + Bytes({0, 63, 0})) + '\0';
    };
    if (isScanEach) {
        for (int colour = 1; colour <= colours; ++colour)
            jpeg += scan(colour, 1);
    } else {
        jpeg += scan(1, colours);
    }
    return jpeg + "\xFF\xD9";
}

QByteArray Jpeg_Of_Repeated_Scans(QSize size, int more)
{
    QImage plain(size, QImage::Format_RGB32);
    plain.fill(Qt::darkCyan);
    QByteArray jpeg = Written(plain, true);
    // The end marker has to go before the last scan is copied, or each copy would carry it and the
    // decoder would stop at the first. It is put back once, after the copies.
    jpeg.chop(2);
    const QByteArray last = jpeg.sliced(jpeg.lastIndexOf("\xFF\xDA"));
    return jpeg + last.repeated(more) + "\xFF\xD9";
}
