#pragma once

#include "core/Session.h"

#include <functional>

/// Far larger than a payroll data file grows.
constexpr qint64 largestBackup = qint64(2) << 30;

/// Puts a backup in the place of the working database. Throws, and changes nothing, unless the backup
/// is at most largestBackup bytes, opens, holds the payroll's tables and nothing else, and is intact. The
/// file put in place is up to date and holds the general settings and the companion products' data files of
/// this machine, not those of the backup's maker. `warn` shows what the update has to say.
void Restore_Working_Database(Session& session, const QString& backup,
                              const std::function<void(const QString&)>& warn);
