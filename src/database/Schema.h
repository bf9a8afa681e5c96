#pragma once

#include "platform/sql/TableSchema.h"

/// Every table of a year file.
[[nodiscard]] const std::vector<const TableSchema*>& Year_Tables();
