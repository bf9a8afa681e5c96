/*
 * Settles what a command needs before its screen opens. Prepare_Command maps each Before value to
 * a chain of checks joined by &&, so the first refusal or cancelled screen ends the chain. The
 * choices travel through the session: the firm and status screens write them there, and later
 * checks read them back.
 */
#include "shell/screens/Preparation.h"

#include "core/screens/Workspace.h"
#include "shell/WorkingFirm.h"
#include "shell/screens/frmEmployeesStatus.h"
#include "shell/screens/frmFirmSelection.h"
#include "shell/screens/frmMonthSelection.h"
#include "shell/screens/frmPassword.h"

namespace {

// Returns the condition unchanged, so that it can stand in a chain; the error box appears only
// when it is false.
bool Require(Session& session, bool condition, const char* refusal)
{
    if (!condition)
        session.prompts.Error(refusal);
    return condition;
}

bool Has_A_Firm(Session& session)
{
    return Require(session, First_Firm_ID(session.Working_Database()) != 0, "Firm not Found");
}

bool Fix_Firm(Session& session)
{
    // Cleared first, so a firm left from an earlier command cannot pass for a choice after a
    // cancel.
    session.glFirmID = 0;
    if (!Has_A_Firm(session))
        return false;
    // With one firm there is nothing to choose and its ID is taken; with two or more the user
    // picks.
    if (session.giFirmCount < 2)
        session.glFirmID = First_Firm_ID(session.Working_Database());
    else
        Show_Modal<frmFirmSelection>(session);
    return session.glFirmID != 0;
}

bool Fix_Month(Session& session)
{
    frmMonthSelection selection(session);
    return Has_A_Firm(session) && Show_Modal(session, selection) && selection.Is_Confirmed();
}

bool Fix_Status(Session& session)
{
    // The screen clears the status when it loads, so an empty one means that it was closed without
    // OK.
    return Show_Modal<frmEmployeesStatus>(session) && !session.gsEmployeeStatus.isEmpty();
}

bool Is_Administrator_Alone(Session& session)
{
    // The right is checked first, so other users are refused before the workspace is asked about
    // its windows.
    return Require(session, session.gbAdministrator, "You dont have permission.") &&
           session.workspace->Are_All_Forms_Closed();
}

bool Knows_Database_Password(Session& session)
{
    frmPassword prompt(session);
    return Show_Modal(session, prompt) &&
           Require(session, prompt.gsEnteredPassword == session.installation.databasePassword,
                   "Invalid Password.");
}

} // namespace

bool Prepare_Command(Session& session, Before before)
{
    switch (before) {
    case Before::Nothing:
        return true;
    case Before::Firm:
        return Fix_Firm(session);
    case Before::FirmWithEmployees:
        // The query needs glFirmID, which is set once Fix_Firm has returned true.
        return Fix_Firm(session) &&
               Require(session, Has_Employees(session.Working_Database(), session.glFirmID),
                       "No Employees present in your selected Firm");
    case Before::FirmWithWages:
        return Fix_Firm(session) &&
               Require(session, Has_Monthly_Records(session.Working_Database(), session.glFirmID),
                       "No Records in your selected Firm");
    case Before::FirmAndStatus:
        return Fix_Firm(session) && Fix_Status(session);
    case Before::FirmAndMonth:
        return Fix_Month(session);
    case Before::WindowsClosed:
        return session.workspace->Are_All_Forms_Closed();
    case Before::Administrator:
        return Is_Administrator_Alone(session);
    case Before::Password:
        return Is_Administrator_Alone(session) && Knows_Database_Password(session);
    }
    // Reached only by a value outside the enumeration.
    return false;
}
