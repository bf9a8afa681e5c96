#include "masters/FileKind.h"

#include <QFileInfo>

FileKind Get_File_Kind(const QString& fileName)
{
    static const std::pair<FileKind, QStringList> kinds[] = {
        {FileKind::Document, {"doc", "docx", "rtf", "txt"}},
        {FileKind::Workbook, {"xls"}},
        {FileKind::Presentation, {"ppt"}},
        {FileKind::Picture, {"bmp", "gif", "jpg"}},
        {FileKind::Web, {"htm", "html", "asp", "aspx", "xml", "mht", "com", "ac", "co", "in", "net", "org"}},
        {FileKind::PDF, {"pdf"}},
        {FileKind::PageMaker, {"pmd"}},
    };
    const QString extension = QFileInfo(fileName).suffix().toLower();
    for (const auto& [kind, extensions] : kinds) {
        if (extensions.contains(extension))
            return kind;
    }
    return FileKind::Unknown;
}
