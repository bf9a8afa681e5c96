/*
 * Runs a session without a user by serving as its own prompts and launcher. The constructor loads
 * the installation and fills in the login state; later messages and modal windows come back to the
 * overrides here.
 */
#include "unattended/Unattended.h"

#include "core/Lookups.h"
#include "database/FirstStart.h"
#include "database/WorkingYear.h"
#include "database/tables/Users.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>

Unattended::Unattended(const QString& folder) : session(Installation::Load(folder), clock, *this, *this)
{
    Set_Basic_Values(session);
    Database& db = session.Working_Database();
    session.rates = Load_Contribution_Rates(db);
    session.giFirmCount = Get_RecordsCount(db, "FirmDetails");
    session.giUserCode = administratorCode;
    session.gsUserName = session.installation.administratorName;
    session.gbAdministrator = true;
    // Without any user profile, the rights are those of a default UserProfile.
    session.rights = userProfileTable.First(db, "ORDER BY UserCode").value_or(UserProfile{}).rights;
}

void Unattended::Tell(const QString& text, Icon icon, const QString& /*caption*/)
{
    if (icon != Icon::Error)
        return;
    ++errors;
    qWarning("%s", qUtf8Printable(text));
}

void Unattended::Run_Modal(Window& window)
{
    window.show();
    // Handles pending events, so the window has reacted to being shown before onModal sees it.
    QCoreApplication::processEvents();
    if (onModal)
        onModal(window);
    window.Close_Now();
}
