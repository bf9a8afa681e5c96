#include "shell/Login.h"

#include "core/Lookups.h"
#include "core/Passwords.h"
#include "core/StoredText.h"
#include "database/FirstStart.h"
#include "database/tables/Users.h"
#include "platform/values/Text.h"
#include "shell/ActivityLog.h"

LoginResult Log_In(Session& session, const QString& userName, const QString& password)
{
    Database& db = session.Working_Database();
    const auto user = userProfileTable.First(db, "WHERE UserName = ?", {Encode_Text(Proper_Case(userName))});
    if (!user)
        return LoginResult::UnknownUser;
    if (!Is_Password_Correct(password, user->Password))
        return LoginResult::WrongPassword;

    const QString storedName = Decode_Text(user->UserName);
    const bool isAdministrator = Is_Same_Text(storedName, session.installation.administratorName);
    const QString name = isAdministrator ? session.installation.administratorName : storedName;
    session.giFirmCount = Get_RecordsCount(db, "FirmDetails");
    Log_Activity(db, name, session.clock.Now(), "Login", "Successful login");

    session.gsUserName = name;
    session.gbAdministrator = isAdministrator;
    session.giUserCode = isAdministrator ? administratorCode : user->UserCode;
    session.settings.setValue("Login/UserName", isAdministrator ? "-1" : name);
    return LoginResult::Accepted;
}

void Load_User_Rights(Session& session)
{
    if (session.gsUserName.isEmpty())
        return;
    if (const auto user =
            userProfileTable.First(session.Working_Database(), "WHERE UserCode = ?", {session.giUserCode}))
        session.rights = user->rights;
}
