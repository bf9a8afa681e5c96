#include "platform/report/Picture.h"

#include "platform/values/Failure.h"

#include <QBuffer>
#include <QImageReader>

namespace {

Failure Unreadable(const QString& name, const QString& why, QImageReader::ImageReaderError error)
{
    return Failure(QString("Invalid picture: %1: %2").arg(name, why), error);
}

} // namespace

QImage Read_Picture(QImageReader& reader, QSize room, const QString& name, Qt::AspectRatioMode fit)
{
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
