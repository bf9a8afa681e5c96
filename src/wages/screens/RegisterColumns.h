#pragma once

#include "platform/ui/Grid.h"
#include "wages/RegisterRow.h"

inline constexpr int slNoColumn = 0;

/// Four columns are seen; the others are there for the export.
[[nodiscard]] std::vector<GridColumn<RegisterRow>> Set_Register_Columns();
