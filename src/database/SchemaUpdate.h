#pragma once

#include "platform/sql/TableSchema.h"

#include <functional>

/// Adds the tables, columns and indexes that an older working database lacks, each step in a
/// transaction of its own. A current file is not touched. Throws at the first step that fails; the next run
/// goes on from there. `warn` shows a text to the user.
void Update_Database_Changes(Database& db, const std::function<void(const QString&)>& warn);

/// Whether a file may lack the table, because the update creates it.
[[nodiscard]] bool Is_Created_By_Update(const TableSchema& table);
