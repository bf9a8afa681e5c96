/*
 * Reads a workbook back as a zip archive, so that tests can compare its cells as plain strings.
 * Workbook_Part unpacks one part, and Workbook_Cells picks the cells out of the first sheet with a
 * pattern.
 */
#pragma once

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

#include <zip.h>

/// One part of a workbook file, such as "xl/workbook.xml".
[[nodiscard]] inline QString Workbook_Part(const QString& path, const char* name)
{
    zip_t* archive = zip_open(qPrintable(path), ZIP_RDONLY, nullptr);
    zip_stat_t entry;
    if (!archive || zip_stat(archive, name, 0, &entry) != 0)
        throw std::runtime_error("No workbook with that part was opened");
    QByteArray content(static_cast<qsizetype>(entry.size), 0);
    zip_file_t* file = zip_fopen(archive, name, 0);
    zip_fread(file, content.data(), entry.size);
    zip_fclose(file);
    zip_discard(archive);
    return content;
}

/// Each cell of the first sheet as A1'text or A1=number.
[[nodiscard]] inline QStringList Workbook_Cells(const QString& path)
{
    // Group 1 is the cell's reference, 2 its inline text and 3 its number. A cell with neither is
    // passed over, and XML entities in a text stay as written.
    static const QRegularExpression cell(R"re(<c r="(\w+)"[^>]*>(?:<is><t[^>]*>([^<]*)|<v>([^<]*)))re");
    QStringList cells;
    for (const QRegularExpressionMatch& match :
         cell.globalMatch(Workbook_Part(path, "xl/worksheets/sheet1.xml")))
        cells << match.captured(1) +
                     (match.hasCaptured(3) ? u'=' + match.captured(3) : u'\'' + match.captured(2));
    return cells;
}
