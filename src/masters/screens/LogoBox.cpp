#include "masters/screens/LogoBox.h"

#include "platform/report/Picture.h"
#include "platform/report/ReportLimits.h"
#include "platform/ui/Controls.h"
#include "platform/values/Failure.h"
#include "platform/values/Files.h"

#include <QFile>

LogoBox::LogoBox(const QString& name)
{
    setObjectName(name);
    setFrameStyle(StyledPanel | Sunken);
    setScaledContents(true);
    const int side = Width_Of(this, 12);
    setFixedSize(side, side);
}

void LogoBox::Set_Bytes(const QByteArray& logo)
{
    QImage picture;
    try {
        picture = Read(logo, "The logo");
    } catch (const Failure&) {
        // A data file may hold bytes that are no picture: they are shown as an empty box.
    }
    bytes = logo;
    setPixmap(QPixmap::fromImage(picture));
}

void LogoBox::Load_File(const QString& path)
{
    // A logo that a report could not print would stop every report with a letterhead.
    Check_Is_File(path, ReportLimits{}.valueBytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("Cannot read %1: %2").arg(path, file.errorString()));
    const QByteArray content = file.readAll();
    const QImage picture = Read(content, path);
    bytes = content;
    setPixmap(QPixmap::fromImage(picture));
}

QImage LogoBox::Read(const QByteArray& logo, const QString& name) const
{
    return Read_Picture(logo, size() * devicePixelRatio(), name);
}
