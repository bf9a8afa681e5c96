#pragma once

#include "core/Session.h"

/// Adds a row for the logged-in user, dated now.
void Log_Activity(Session& session, const QString& activity, const QString& description);

/// Leaves only the row that records the clearing.
void Clear_Activity_Log(Session& session);
