/*
 * Builds a PNG from three chunks, with pixel data that is compressed once and then repeated as
 * finished bytes. The rows are split into equal blocks and a rest, and the checksum over all of
 * them is worked out from the checksum of one block. Time and memory therefore depend far less on
 * the height than they would if every row were deflated.
 */
#include "support/PlainPng.h"

#include <QtEndian>

#include <algorithm>

#include <zlib.h>

namespace {

// The length counts the data alone, while the checksum covers the type and the data.
QByteArray Chunk(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(data.size()), chunk.data());
    const QByteArray typed = type + data;
    chunk += typed;
    QByteArray crc(4, '\0');
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), typed.size())),
                 crc.data());
    return chunk + crc;
}

/// Deflates `input` and flushes fully, so that the same input again gives the same bytes again.
QByteArray Deflate(z_stream& stream, const QByteArray& input, int flush)
{
    QByteArray output(int(deflateBound(&stream, input.size())) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = uInt(output.size());
    deflate(&stream, flush);
    output.truncate(output.size() - qsizetype(stream.avail_out));
    return output;
}

} // namespace

QByteArray Plain_Png(QSize size, QColor colour)
{
    const int width = size.width();
    const int height = size.height();
    // Each row is its filter, none, and then its pixels.
    const char pixel[]{char(colour.red()), char(colour.green()), char(colour.blue())};
    const QByteArray row = '\0' + QByteArray(pixel, 3).repeated(width);
    // At a width of 60,000 a row takes 180,001 bytes, so a block is 5 rows and a height of 60,000
    // needs 12,000 repeats with no rest. A row of more than a megabyte still makes a block of one.
    const int rowsAtOnce = std::max(1, int((1 << 20) / row.size()));
    const int repeats = height / rowsAtOnce;
    const QByteArray rows = row.repeated(rowsAtOnce);
    const QByteArray rest = row.repeated(height % rowsAtOnce);

    z_stream stream{};
    // Negative window bits give raw deflate data. The zlib header and the Adler-32 sum are added
    // by hand, as the stream sees the repeated block once and could not sum the whole picture.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray data("\x78\xda");
    uLong adler = adler32(0, nullptr, 0);
    const uLong rowsAdler = adler32(adler, reinterpret_cast<const Bytef*>(rows.constData()), rows.size());
    if (repeats > 0) {
        // A full flush ends on a byte boundary and forgets earlier input, so the copies can follow
        // one another and none refers back to data before it.
        data += Deflate(stream, rows, Z_FULL_FLUSH).repeated(repeats);
        for (int i = 0; i < repeats; ++i)
            adler = adler32_combine(adler, rowsAdler, rows.size());
    }
    data += Deflate(stream, rest, Z_FULL_FLUSH);
    adler = adler32(adler, reinterpret_cast<const Bytef*>(rest.constData()), rest.size());
    data += Deflate(stream, {}, Z_FINISH);
    deflateEnd(&stream);
    QByteArray sum(4, '\0');
    qToBigEndian(quint32(adler), sum.data());
    data += sum;

    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 8; // bits of each of red, green and blue
    header[9] = 2; // in colour, without transparency
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", data) + Chunk("IEND", {});
}
