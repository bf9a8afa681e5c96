#include "masters/screens/LogoBox.h"

#include "platform/ui/Controls.h"
#include "platform/values/Failure.h"

#include <QFile>
#include <QFileInfo>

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
    bytes = logo;
    setPixmap(QPixmap::fromImage(QImage::fromData(bytes)));
}

void LogoBox::Load_File(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Failure("Cannot read " + path);
    const QByteArray content = file.readAll();
    if (QImage::fromData(content).isNull())
        throw Failure("Invalid picture");
    Set_Bytes(content);
}
