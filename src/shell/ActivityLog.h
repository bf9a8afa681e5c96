#pragma once

#include "platform/sql/Database.h"

void Log_Activity(Database& db, const QString& userName, const QDateTime& now, const QString& activity,
                  const QString& description);

/// Leaves only the row that records the clearing.
void Clear_Activity_Log(Database& db, const QString& userName, const QDateTime& now);
