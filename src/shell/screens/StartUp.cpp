/*
 * Opens the data files in a fixed order: first start, basic values, the check that the database
 * file exists, then the schema check. Each step relies on the one before, and a failure in one of
 * them ends the start with false.
 */
#include "shell/screens/StartUp.h"

#include "core/Client.h"
#include "core/Dates.h"
#include "core/Lookups.h"
#include "core/StoredText.h"
#include "database/FirstStart.h"
#include "database/SchemaUpdate.h"
#include "database/WorkingYear.h"
#include "shell/screens/frmFirstStart.h"

#include <QFileInfo>

namespace {

bool Set_Up(Session& session)
{
    frmFirstStart form(session);
    // An empty password means that the screen was closed without confirming, so nothing is
    // created.
    if (!Show_Modal(session, form) || form.Password().isEmpty())
        return false;
    return Guard(session.prompts, "Main Module", "Create_Installation", [&] {
        const BusyPointer busy;
        Create_Installation(session.installation, Get_Opening_Year(session.clock.Today()), form.Password());
    });
}

} // namespace

bool Open_Installation(Session& session)
{
    if (Is_First_Start(session.installation.folder) && !Set_Up(session))
        return false;
    if (!Guard(session.prompts, "Main Module", "Set_Basic_Values", [&] { Set_Basic_Values(session); }))
        return false;
    // An empty path ends up here as well, since no such file exists; the message then says that no
    // year is listed.
    if (!QFile::exists(session.gsDBPath)) {
        const QString missing =
            session.gsDBPath.isEmpty() ? "The general file lists no financial year." : session.gsDBPath;
        session.prompts.Error(missingDatabaseText + ("\r\n" + missing));
        return false;
    }
    return Guard(session.prompts, "Main Module", "Set_Basic_Values", [&] {
        Database& db = session.Working_Database();
        Check_Own_Schema(db); // A file that is not the program's could change what every later step does.
        // The name comes from the database, so it is read only after the schema check has passed.
        if (session.Current_Client().Is_Named_After_First_Firm())
            session.gsClientName = Decode_Text(Get_Name_Or_Value<QString>(db, "Name", "FirmDetails"));
    });
}
