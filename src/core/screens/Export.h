#pragma once

#include "platform/sheet/Sheet.h"

class GridView;
class Session;

// Each writes a workbook into a private folder and opens it with the desktop's program. A failure is
// shown, not thrown.

/// Every column of the list, hidden ones included.
void Export_ListView_To_Excel(Session& session, const GridView& list, const QString& sheetName);

/// An empty name becomes "Temp". A text that is a date is written as "05-02-2005.".
void Export_Spread_To_Excel(Session& session, const Sheet& sheet, const QString& sheetName,
                            bool omitHeader = false);
