#pragma once

#include "platform/values/Currency.h"

#include <QString>

#include <variant>
#include <vector>

struct SheetCell {
    enum Alignment { Left, Centre, Right };

    /// A text stays a text, whatever it looks like; only a Currency becomes a number.
    std::variant<QString, Currency> value;
    bool bold = false;
    Alignment alignment = Left;
    int decimals = 2;    ///< Of a number; -1 for as many as it has.
    unsigned colour = 0; ///< Of the text, as 0xRRGGBB.
};

using SheetRow = std::vector<SheetCell>;

struct Sheet {
    SheetRow header;
    std::vector<SheetRow> rows;
};

/// Writes an .xlsx workbook of one sheet: the header, unless it is empty, and the rows. Throws on failure.
void Write_Workbook(const QString& path, const QString& sheetName, const Sheet& sheet);
