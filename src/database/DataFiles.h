#pragma once

#include "platform/sql/Database.h"

#include <functional>

/// Builds a data file under another name and gives it `path` only when `fill` has succeeded.
void Create_Data_File(const QString& path, const QString& password,
                      const std::function<void(Database&)>& fill);

/// Copies every row of a table in stored order, matching columns by name. A failure names the table and the
/// column.
void Update_Data(Database& source, Database& destination, const QString& table);
