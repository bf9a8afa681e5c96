#pragma once

#include "core/Session.h"

#include <functional>

/// Puts a backup in the place of the working database. Throws, and changes nothing, unless the backup
/// opens, holds the payroll's tables and nothing else, and is intact. The file put in place is up to date
/// and holds the general settings that this machine runs, not those of the backup's maker. `warn` shows
/// what the update has to say.
void Restore_Working_Database(Session& session, const QString& backup,
                              const std::function<void(const QString&)>& warn);
