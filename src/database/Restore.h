#pragma once

#include "core/Session.h"

/// Puts a backup in the place of the working database. Throws, and changes nothing, unless the backup
/// opens, holds the payroll's tables and nothing else, and is intact.
void Restore_Working_Database(Session& session, const QString& backup);
