#pragma once

#include "database/tables/Users.h"

/// Ascending, so the administrator comes first.
[[nodiscard]] std::vector<int> Load_User_Codes(Database& db);

/// Throws when the user no longer exists.
[[nodiscard]] UserProfile Load_User(Database& db, int code);

/// In any letter case.
[[nodiscard]] std::optional<UserProfile> Find_User(Database& db, const QString& name);

/// Stores a new user under the next code, which it returns.
int Add_User(Database& db, UserProfile user, const QString& name, const QString& password);

/// Without a new password the stored one stays.
void Update_User(Database& db, UserProfile user, const std::optional<QString>& newPassword);

void Delete_User(Database& db, int code);
