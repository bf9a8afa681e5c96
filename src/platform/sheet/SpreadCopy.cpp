/*
 * Turns a grid into the sheet that goes into a workbook, without its hidden rows and columns.
 * Copy_Spread_Cells() has the header and each visible row copied cell by cell, with dates
 * rewritten and repeats replaced. Repeats are looked for in the grid, not in the copy, so a
 * replaced cell doesn't hide the next repeat.
 */
#include "platform/sheet/SpreadCopy.h"

#include "platform/values/DateText.h"
#include "platform/values/Text.h"

namespace {

/// The full stop keeps a spreadsheet program from reading the date month first.
bool Rewrite_Date(SheetCell& cell)
{
    // Only a text with a hyphen or slash is tried as a date; 5 March 2024 becomes "05-03-2024."
    const auto* text = std::get_if<QString>(&cell.value);
    const QDate date = text && (text->contains(u'-') || text->contains(u'/')) ? Parse_Date(*text) : QDate();
    if (date.isValid())
        cell.value = Format_Date(date, u"dd-MM-yyyy") + u'.';
    return date.isValid();
}

bool Repeats(const SheetCell& cell, const SheetCell& other)
{
    const auto* text = std::get_if<QString>(&cell.value);
    const auto* otherText = std::get_if<QString>(&other.value);
    // A text never equals a number here, since the variant's kinds differ.
    return text && otherText ? Is_Same_Text(*text, *otherText) : cell.value == other.value;
}

SheetRow Copy_Header(const Sheet& grid)
{
    SheetRow copy;
    for (int column = 0; column < std::ssize(grid.header); ++column) {
        if (grid.hiddenColumns.contains(column))
            continue;
        SheetCell& cell = copy.emplace_back(grid.header[column]);
        // Replaces the whole cell, so its bold type, colour and alignment go too.
        if (grid.headerMerges && column > 0 && Repeats(cell, grid.header[column - 1]))
            cell = {" "};
        Rewrite_Date(cell);
    }
    return copy;
}

SheetRow Copy_Row(const Sheet& grid, int row)
{
    SheetRow copy;
    for (int column = 0; column < std::ssize(grid.rows[row]); ++column) {
        if (grid.hiddenColumns.contains(column))
            continue;
        SheetCell& cell = copy.emplace_back(grid.rows[row][column]);
        const bool merges =
            row > 0 && grid.mergingColumns.contains(column) && column < std::ssize(grid.rows[row - 1]);
        // A date is written out even when it repeats. Otherwise only the value changes, and the
        // cell keeps its look.
        if (!Rewrite_Date(cell) && merges && Repeats(cell, grid.rows[row - 1][column]))
            cell.value = cell.isCheckBox ? " " : "-//-";
    }
    return copy;
}

} // namespace

Sheet Copy_Spread_Cells(const Sheet& grid, bool omitHeader)
{
    // The lists of hidden and merging columns stay empty, as they are already applied.
    Sheet copy{.header = omitHeader ? SheetRow() : Copy_Header(grid)};
    for (int row = 0; row < std::ssize(grid.rows); ++row) {
        if (!grid.hiddenRows.contains(row))
            copy.rows.push_back(Copy_Row(grid, row));
    }
    return copy;
}
