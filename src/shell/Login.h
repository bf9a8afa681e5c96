#pragma once

#include "core/Session.h"

enum class LoginResult { Accepted, UnknownUser, WrongPassword };

/// Checks the name and password. Only an accepted login changes the session, and it is logged.
[[nodiscard]] LoginResult Log_In(Session& session, const QString& userName, const QString& password);

/// Reads the logged-in user's rights again. When the user's row is gone, those last read stay.
void Load_User_Rights(Session& session);
