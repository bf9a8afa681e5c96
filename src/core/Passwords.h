#pragma once

#include <QString>

/// The longest user name or password.
inline constexpr int maxCredentialLength = 23;

/// A salted, slow hash: the only form in which a user's password is stored.
[[nodiscard]] QString Hash_Password(const QString& password);
[[nodiscard]] bool Is_Password_Correct(const QString& password, const QString& hash);

/// Makes later hashes cheap, for tests.
void Lower_Password_Cost();
