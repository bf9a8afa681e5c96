#pragma once

#include "platform/values/Currency.h"

#include <QList>
#include <QString>

#include <variant>
#include <vector>

struct SheetCell {
    enum Alignment { Left, Centre, Right };

    /// A text stays a text, whatever it looks like; only a Currency becomes a number.
    std::variant<QString, Currency> value;
    bool bold = false;
    Alignment alignment = Left;
    int decimals = 2;        ///< Of a number; -1 for as many as it has.
    unsigned colour = 0;     ///< Of the text, as 0xRRGGBB.
    bool isCheckBox = false; ///< Its value is then the caption.
};

using SheetRow = std::vector<SheetCell>;

struct Sheet {
    SheetRow header;
    std::vector<SheetRow> rows;

    // How a grid shows these cells; Copy_Spread_Cells() applies it. Rows and columns count from 0.
    QList<int> hiddenRows;
    QList<int> hiddenColumns;
    QList<int> mergingColumns; ///< A repeat of the cell above becomes a ditto mark.
    bool headerMerges = false; ///< A repeat of the head to the left is blanked.
};

/// Writes an .xlsx workbook of one sheet: the header, unless it is empty, and the rows. Throws on failure.
void Write_Workbook(const QString& path, const QString& sheetName, const Sheet& sheet);
