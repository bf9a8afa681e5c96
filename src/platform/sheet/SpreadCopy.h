#pragma once

#include "platform/sheet/Sheet.h"

/// A grid's visible cells as they go into a workbook, with dates rewritten and repeats marked.
[[nodiscard]] Sheet Copy_Spread_Cells(const Sheet& grid, bool omitHeader);
