#include "core/screens/Export.h"

#include "core/Session.h"
#include "platform/sheet/SpreadCopy.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/Prompts.h"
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

Sheet Copy_ListView_Cells(const GridView& list)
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
    return sheet;
}

} // namespace

void Export_ListView_To_Excel(Session& session, const GridView& list, const QString& sheetName)
{
    Export(session, Copy_ListView_Cells(list), sheetName);
}

void Export_Spread_To_Excel(Session& session, const Sheet& sheet, const QString& sheetName, bool omitHeader)
{
    Export(session, Copy_Spread_Cells(sheet, omitHeader), sheetName.isEmpty() ? "Temp" : sheetName);
}
