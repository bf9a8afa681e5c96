#pragma once

#include <QString>

/// Decides an attachment's icon and the program that opens it.
enum class FileKind { Document, Workbook, Presentation, Picture, Web, PDF, PageMaker, Unknown };

[[nodiscard]] FileKind Get_File_Kind(const QString& fileName);
