/*
 * Looks up the first firm and whether a firm has employees or monthly records; a query that finds
 * nothing yields 0 or false.
 */
#include "shell/WorkingFirm.h"

#include "core/Lookups.h"

int First_Firm_ID(Database& db)
{
    return Get_Name_Or_Value<int>(db, "MIN(ID)", "FirmDetails");
}

bool Has_Employees(Database& db, int firmID)
{
    return Get_Name_Or_Value<bool>(db, "1", "Employees", "FirmID = ?", {firmID});
}

bool Has_Monthly_Records(Database& db, int firmID)
{
    return Get_Name_Or_Value<bool>(db, "1", "MonthlyRecord", "FirmID = ?", {firmID});
}
