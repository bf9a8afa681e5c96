#include "core/screens/Export.h"

#include "core/Session.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/Prompts.h"
#include "platform/values/DateText.h"
#include "platform/values/Failure.h"

#include <QTemporaryDir>

namespace {

void Export(Session& session, const Sheet& sheet, const QString& sheetName)
{
    try {
        const BusyPointer busy;
        QTemporaryDir folder;
        if (!folder.isValid())
            throw Failure(folder.errorString());
        const QString path = folder.filePath(sheetName + ".xlsx");
        Write_Workbook(path, sheetName, sheet);
        folder.setAutoRemove(false); // The workbook may stay open after this program has ended.
        if (!session.launcher.Open(path))
            session.prompts.Inform("No program opens workbooks here. It was saved as\r\n" + path);
    } catch (const Failure& failure) {
        session.prompts.Tell("Error : " + failure.description, Prompts::Icon::None, {});
    }
}

void Rewrite_Dates(SheetRow& row)
{
    for (SheetCell& cell : row) {
        const auto* text = std::get_if<QString>(&cell.value);
        if (!text || !(text->contains(u'-') || text->contains(u'/')))
            continue;
        if (const QDate date = Parse_Date(*text); date.isValid())
            cell.value = Format_Date(date, u"dd-MM-yyyy") + u'.';
    }
}

} // namespace

void Export_ListView_To_Excel(Session& session, const GridView& list, const QString& sheetName)
{
    Sheet sheet;
    for (const ColumnHeading& heading : list.Headings())
        sheet.header.push_back({heading.title});
    for (int row = 0; row < list.Row_Count(); ++row) {
        SheetRow& cells = sheet.rows.emplace_back();
        for (int column = 0; column < std::ssize(sheet.header); ++column) {
            const Cell cell = list.Cell_At(row, column);
            const CellStyle style = list.Style_At(row, column);
            if (const auto* number = std::get_if<Currency>(&cell))
                cells.push_back(
                    {*number, false, SheetCell::Right, style.number.padded ? style.number.decimals : -1});
            else
                cells.push_back({style.Text_Of(cell)});
        }
    }
    Export(session, sheet, sheetName);
}

void Export_Spread_To_Excel(Session& session, Sheet sheet, const QString& sheetName, bool omitHeader)
{
    if (omitHeader)
        sheet.header.clear();
    Rewrite_Dates(sheet.header);
    std::ranges::for_each(sheet.rows, Rewrite_Dates);
    Export(session, sheet, sheetName.isEmpty() ? "Temp" : sheetName);
}
