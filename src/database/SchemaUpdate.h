#pragma once

#include "platform/sql/TableSchema.h"

#include <functional>

/// Adds the tables, columns and indexes that an older working database lacks, each step in a
/// transaction of its own. A current file is not touched, and one that is not the program's is
/// refused. Throws at the first step that fails; the next run goes on from there. `warn` shows a
/// text to the user.
void Update_Database_Changes(Database& db, const std::function<void(const QString&)>& warn);

/// Throws unless every row of the file's schema is a table, column or index that the program makes, or the
/// engine makes for it, in exactly that form, and the file lacks only what the update adds. Triggers and
/// views are never the program's.
void Check_Own_Schema(Database& db);
