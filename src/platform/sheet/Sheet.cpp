/*
 * Writes a sheet's header and rows to an .xlsx file through libxlsxwriter. Write_Workbook() sets a
 * plain locale for the thread, then hands the rows to a Workbook from top to bottom and closes it.
 * The first error, whether from opening or from a cell, is kept, makes Add() skip the remaining
 * cells, and is thrown by Close() at the end.
 */
#include "platform/sheet/Sheet.h"

#include "platform/values/Failure.h"
#include "platform/values/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <xlsxwriter.h>

#include <clocale>
#include <map>

namespace {

constexpr qsizetype widestColumn = 45;

class Workbook {
public:
    Workbook(const QString& path, const QString& sheetName)
    {
        // Rows go to a scratch file as they come; it lies beside the workbook, out of others' sight.
        QByteArray scratch = QFile::encodeName(QFileInfo(path).absolutePath());
        lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = scratch.data()};
        book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        sheet = book ? workbook_add_worksheet(book, qUtf8Printable(sheetName)) : nullptr;
        if (!sheet)
            error = LXW_ERROR_PARAMETER_VALIDATION;
    }

    void Add(const SheetRow& cells)
    {
        // Rows may differ in length; the widths grow to the longest and never shrink.
        widths.resize(std::max(widths.size(), cells.size()));
        for (lxw_col_t column = 0; column < cells.size() && error == LXW_NO_ERROR; ++column)
            error = Write(column, cells[column]);
        ++row;
    }

    void Close()
    {
        // The widths are known only after the last row. A longest text of 10 characters gives a
        // width of 13, one of 60 is cut to 45 and gives 48.
        for (lxw_col_t column = 0; sheet && column < widths.size(); ++column)
            worksheet_set_column(sheet, column, column,
                                 static_cast<double>(std::min(widths[column], widestColumn) + 3), nullptr);
        // Closing writes the file and frees the book, so it happens even after an error; the
        // earlier error is the one reported.
        const lxw_error closing = book ? workbook_close(book) : error;
        if (const lxw_error first = error != LXW_NO_ERROR ? error : closing; first != LXW_NO_ERROR)
            throw Failure(lxw_strerror(first), first);
    }

private:
    lxw_error Write(lxw_col_t column, const SheetCell& cell)
    {
        const auto* number = std::get_if<Currency>(&cell.value);
        // For a number this text only serves to measure the column; the cell gets the number
        // itself.
        const QString text = number ? Format_Amount(*number) : std::get<QString>(cell.value);
        widths[column] = std::max(widths[column], text.size());
        if (number)
            return worksheet_write_number(sheet, row, column, number->To_Double(), Format_Of(cell));
        return worksheet_write_string(sheet, row, column, qUtf8Printable(text), Format_Of(cell));
    }

    lxw_format* Format_Of(const SheetCell& cell)
    {
        // "@" is the spreadsheet's text format. For a number, a zero written with the cell's
        // decimals serves as the pattern.
        QByteArray pattern = "@";
        if (std::holds_alternative<Currency>(cell.value))
            pattern = cell.decimals < 0 ? "General" : Format_Fixed(Currency(), cell.decimals).toLatin1();
        // Cells that look alike share one format. A new key inserts a null pointer, which is
        // filled through the reference.
        lxw_format*& format = formats[{pattern, cell.bold, cell.alignment, cell.colour}];
        if (!format) {
            // Indexed by SheetCell::Alignment, so the order must match that enum.
            constexpr std::array alignments{LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
            format = workbook_add_format(book);
            format_set_num_format(format, pattern.constData());
            format_set_align(format, alignments[cell.alignment]);
            if (cell.bold)
                format_set_bold(format);
            if (cell.colour != 0)
                format_set_font_color(format, cell.colour);
        }
        return format;
    }

    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_error error = LXW_NO_ERROR;
    lxw_row_t row = 0;
    std::vector<qsizetype> widths;
    std::map<std::tuple<QByteArray, bool, SheetCell::Alignment, unsigned>, lxw_format*> formats;
};

} // namespace

void Write_Workbook(const QString& path, const QString& sheetName, const Sheet& sheet)
{
    // The library writes numbers with printf, and a decimal comma would spoil the file.
    const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    // The locale is switched as the guard is made, and put back before it is freed, also when
    // Close() throws.
    const auto restore = qScopeGuard([plain, before = uselocale(plain)] {
        uselocale(before);
        freelocale(plain);
    });

    Workbook workbook(path, sheetName);
    if (!sheet.header.empty())
        workbook.Add(sheet.header);
    for (const SheetRow& row : sheet.rows)
        workbook.Add(row);
    workbook.Close();
}
