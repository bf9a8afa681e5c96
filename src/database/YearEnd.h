#pragma once

#include "platform/sql/Database.h"

/// Empties the next year's database and carries the masters, settings and advances into it, in one
/// transaction. The closing year is only read. Throws, before it writes, when the next year's file is not
/// the program's own.
void Update_Masters(Database& closingYear, Database& nextYear);
