/*
 * Reads and writes the rows of UserProfile by code or by name. Names are stored encoded and in
 * proper case, and passwords as hashes, so a search has to put the name through the same two steps
 * before it can match.
 */
#include "shell/Users.h"

#include "core/Lookups.h"
#include "core/Passwords.h"
#include "core/StoredText.h"
#include "platform/values/Text.h"

namespace {

constexpr const char* userIsGone = "The user no longer exists.";

} // namespace

std::vector<int> Load_User_Codes(Database& db)
{
    return db.Values<int>("SELECT UserCode FROM UserProfile ORDER BY UserCode");
}

UserProfile Load_User(Database& db, int code)
{
    const auto user = userProfileTable.First(db, "WHERE UserCode = ?", {code});
    if (!user)
        throw Failure(userIsGone);
    return *user;
}

std::optional<UserProfile> Find_User(Database& db, const QString& name)
{
    return userProfileTable.First(db, "WHERE UserName = ?", {Encode_Text(Proper_Case(name))});
}

int Add_User(Database& db, UserProfile user, const QString& name, const QString& password)
{
    // Codes start at 1, even if New_ID gives less.
    user.UserCode = std::max(1, New_ID(db, "UserCode", "UserProfile"));
    user.UserName = Encode_Text(Proper_Case(name));
    user.Password = Hash_Password(password);
    userProfileTable.Insert(db, user);
    return user.UserCode;
}

void Update_User(Database& db, UserProfile user, const std::optional<QString>& newPassword)
{
    if (newPassword)
        user.Password = Hash_Password(*newPassword);
    // No row changed means that the code is gone, for example deleted since the user was loaded.
    if (userProfileTable.Update(db, user, "UserCode = ?", {user.UserCode}) == 0)
        throw Failure(userIsGone);
}

void Delete_User(Database& db, int code)
{
    userProfileTable.Delete(db, "UserCode = ?", {code});
}
