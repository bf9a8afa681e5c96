#include "platform/report/Picture.h"

#include "platform/values/Failure.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio> // Before the decoder's header, which uses FILE.
#include <limits>

#include <jpeglib.h>

namespace {

/// The kinds that the program offers to read, as their readers are named. Each reader judges by the content
/// whether it can read a picture; a reader that guessed among all would take a drawing named photo.jpg as
/// one.
constexpr std::array offeredKinds{"jpeg", "png", "bmp", "gif"};

/// A JPEG of more than one scan, as every progressive one is, is held whole while it is decoded, two bytes
/// for each sample of each of its colours, before any of it is shrunk. Phones and cameras write plain ones in
/// one scan, which are decoded a few rows at a time. 256 MiB is a progressive picture of 44 million pixels in
/// full colour, or of 89 million as such pictures are mostly saved.
constexpr qint64 mostHeldBytes = qint64(256) << 20;

/// The most that the decoder of a JPEG is handed at one read. A scan costs a pass over the whole picture for
/// a header of ten bytes, some 12 ms at the largest that is held whole, and the time is looked at before each
/// read: so no more than some half a second passes between two looks. Smaller reads slow an ordinary
/// picture. The other kinds' readers take a short read for a fault, and cost at most some milliseconds for
/// what they ask for at once.
constexpr qint64 jpegBytesAtOneRead = 512;

/// How often a decoding looks at `PictureReading::isStopped`, whose clock can take microseconds to read.
constexpr int lookEveryMs = 50;

Failure Unreadable(const QString& name, const QString& why, QImageReader::ImageReaderError error)
{
    return Failure(QString("Invalid picture: %1: %2").arg(name, why), error);
}

/// What the decoder of JPEGs itself reads of one's header.
struct JpegHeader {
    bool isProgressive = false;
    qint64 heldBytes = 0; ///< Of the whole picture, which is held when it has more than one scan.
};

struct JpegSource {
    jpeg_source_mgr manager;
    QIODevice* device;
    std::array<JOCTET, 4096> buffer;
};

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
};

void Start_Source(j_decompress_ptr) {}

boolean Fill_Source(j_decompress_ptr decoder)
{
    auto* source = reinterpret_cast<JpegSource*>(decoder->src);
    qint64 read = source->device->read(reinterpret_cast<char*>(source->buffer.data()), source->buffer.size());
    if (read <= 0) {
        // The end of the picture, as the decoder's own sources mark a file that ends early.
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        read = 2;
    }
    source->manager.next_input_byte = source->buffer.data();
    source->manager.bytes_in_buffer = static_cast<size_t>(read);
    return TRUE;
}

void Skip_Source(j_decompress_ptr decoder, long count)
{
    jpeg_source_mgr& manager = *decoder->src;
    if (count <= 0)
        return;
    while (count > static_cast<long>(manager.bytes_in_buffer)) {
        count -= static_cast<long>(manager.bytes_in_buffer);
        Fill_Source(decoder);
    }
    manager.next_input_byte += count;
    manager.bytes_in_buffer -= static_cast<size_t>(count);
}

void End_Source(j_decompress_ptr) {}

[[noreturn]] void Fail(j_common_ptr decoder)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(decoder->err)->failed, 1);
}

void Keep_Quiet(j_common_ptr) {}

/// The header of the JPEG that `device` holds, as the decoder that will decode it reads it, passing over
/// damage as it always does; `device` is put back where it was. Nothing is held of one that the decoder
/// cannot read: the picture's reader then says why.
JpegHeader Read_Jpeg_Header(QIODevice& device)
{
    JpegHeader header;
    const qint64 start = device.pos();
    jpeg_decompress_struct decoder{};
    JpegErrors errors{};
    JpegSource source{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = Fail;
    errors.manager.output_message = Keep_Quiet;
    source.manager = {nullptr, 0, Start_Source, Fill_Source, Skip_Source, jpeg_resync_to_restart, End_Source};
    source.device = &device;
    // Nothing that a destructor must end lives between here and the decoder's failure, which comes back here.
    if (setjmp(errors.failed) != 0) {
        jpeg_destroy_decompress(&decoder);
        device.seek(start);
        return {};
    }
    jpeg_create_decompress(&decoder);
    decoder.src = &source.manager;
    if (jpeg_read_header(&decoder, TRUE) == JPEG_HEADER_OK && jpeg_has_multiple_scans(&decoder)) {
        header.isProgressive = decoder.progressive_mode;
        // The blocks of eight by eight samples that the decoder keeps of each colour, in whole units of the
        // colour's sampling.
        const auto whole = [](JDIMENSION blocks, int unit) {
            return (qint64(blocks) + unit - 1) / unit * unit;
        };
        for (int colour = 0; colour < decoder.num_components; ++colour) {
            const jpeg_component_info& component = decoder.comp_info[colour];
            header.heldBytes += whole(component.width_in_blocks, component.h_samp_factor) *
                                whole(component.height_in_blocks, component.v_samp_factor) *
                                qint64(sizeof(JBLOCK));
        }
    }
    jpeg_destroy_decompress(&decoder);
    device.seek(start);
    return header;
}

/// Hands a picture's reader what `source` holds, at most `mostAtOneRead` bytes at a time, so that the time is
/// looked at often however much work a few bytes cost, and nothing more once the time is up: a reader then
/// comes to the end that it has at once.
class TimedSource final : public QIODevice {
public:
    TimedSource(QIODevice& source, qint64 mostAtOneRead, const std::function<bool()>& isStopped)
        : source(source),
          mostAtOneRead(mostAtOneRead),
          isStopped(isStopped),
          deadline(std::chrono::seconds(mostPictureSeconds))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    [[nodiscard]] bool Is_Overdue() const { return deadline.hasExpired(); }
    [[nodiscard]] bool Is_Stopped() const { return stopped; }

    [[nodiscard]] bool isSequential() const override { return source.isSequential(); }
    [[nodiscard]] qint64 size() const override { return source.size(); }
    bool seek(qint64 at) override { return QIODevice::seek(at) && source.seek(at); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (isStopped && !stopped && nextLook.hasExpired()) {
            stopped = isStopped();
            nextLook.setRemainingTime(lookEveryMs);
        }
        if (stopped || Is_Overdue())
            return -1;
        if (source.pos() != pos() && !source.seek(pos()))
            return -1;
        return source.read(data, std::min(most, mostAtOneRead));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& source;
    qint64 mostAtOneRead;
    const std::function<bool()>& isStopped;
    QDeadlineTimer deadline;
    QDeadlineTimer nextLook{0};
    bool stopped = false;
};

/// The offered kind whose reader reads what `device` holds, or nothing.
QByteArray Offered_Kind(QIODevice& device)
{
    for (const char* kind : offeredKinds) {
        QImageReader reader(&device, kind);
        reader.setAutoDetectImageFormat(false);
        if (reader.canRead())
            return kind;
    }
    return {};
}

QImage Read_Picture(QIODevice& device, QSize room, const QString& name, const PictureReading& how)
{
    const QByteArray kind = Offered_Kind(device);
    if (kind.isEmpty())
        throw Unreadable(name, "it is no JPEG, PNG, BMP or GIF picture",
                         QImageReader::UnsupportedFormatError);
    const bool isJpeg = kind == "jpeg";
    const JpegHeader jpeg = isJpeg ? Read_Jpeg_Header(device) : JpegHeader();

    TimedSource timed(device, isJpeg ? jpegBytesAtOneRead : std::numeric_limits<qint64>::max(),
                      how.isStopped);
    QImageReader reader(&timed, kind);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(how.isTurnedAsTaken);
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
    if (jpeg.heldBytes > mostHeldBytes)
        throw Failure(QString("%1 is %2 of %3 x %4 pixels%5, which would take more than %6 MiB to be shown: "
                              "save it again as a plain JPEG, or smaller.")
                          .arg(name, jpeg.isProgressive ? "a progressive JPEG" : "a JPEG",
                               QString::number(stated.width()), QString::number(stated.height()),
                               jpeg.isProgressive ? "" : " in several scans",
                               QString::number(mostHeldBytes >> 20)));
    const QSize fitted = stated.scaled(room, how.fit).expandedTo({1, 1});
    if (fitted.width() < stated.width() || fitted.height() < stated.height())
        reader.setScaledSize(fitted);
    QImage picture = reader.read();
    if (timed.Is_Stopped())
        throw Failure(QString("Reading %1 was stopped.").arg(name));
    if (timed.Is_Overdue())
        throw Failure(
            QString("%1 takes more than %2 seconds to decode: save it again as a plain JPEG or PNG.")
                .arg(name)
                .arg(mostPictureSeconds));
    if (picture.isNull())
        throw Unreadable(name, reader.errorString(), reader.error());
    return picture;
}

} // namespace

QImage Read_Picture(const QString& path, QSize room, const PictureReading& how)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Unreadable(path, file.errorString(), QImageReader::FileNotFoundError);
    return Read_Picture(file, room, path, how);
}

QImage Read_Picture(const QByteArray& bytes, QSize room, const QString& name, const PictureReading& how)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return Read_Picture(buffer, room, name, how);
}
