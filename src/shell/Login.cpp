/*
 * Checks a login and, when it is accepted, puts the user into the session. The rights are not read
 * here: Load_User_Rights finds them by gsUserName, so it has to run after Log_In.
 */
#include "shell/Login.h"

#include "core/Lookups.h"
#include "core/Passwords.h"
#include "core/StoredText.h"
#include "database/FirstStart.h"
#include "platform/values/Text.h"
#include "shell/ActivityLog.h"
#include "shell/Users.h"

LoginResult Log_In(Session& session, const QString& userName, const QString& password)
{
    Database& db = session.Working_Database();
    const auto user = Find_User(db, userName);
    if (!user)
        return LoginResult::UnknownUser;
    if (!Is_Password_Correct(password, user->Password))
        return LoginResult::WrongPassword;

    const QString storedName = Decode_Text(user->UserName);
    const bool isAdministrator = Is_Same_Text(storedName, session.installation.administratorName);
    // The administrator gets the installation's spelling of the name, whatever the row holds.
    const QString name = isAdministrator ? session.installation.administratorName : storedName;
    session.giFirmCount = Get_RecordsCount(db, "FirmDetails");
    // Logged before the user is set, so a failed insert leaves the session's former user in place.
    Log_Activity(db, name, session.clock.Now(), "Login", "Successful login");

    session.gsUserName = name;
    session.gbAdministrator = isAdministrator;
    session.giUserCode = isAdministrator ? administratorCode : user->UserCode;
    // "-1" stands for the administrator here, in place of the name.
    session.settings.setValue("Login/UserName", isAdministrator ? "-1" : name);
    return LoginResult::Accepted;
}

void Load_User_Rights(Session& session)
{
    // By name: in another year's file, or a restored one, the code may be somebody else's.
    if (const auto user = Find_User(session.Working_Database(), session.gsUserName))
        session.rights = user->rights;
}
