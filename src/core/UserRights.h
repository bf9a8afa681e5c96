#pragma once

/// What a user may do. Each flag enables menu commands of the main window, except RemiDate, which is only
/// kept.
struct UserRights {
    bool FirmDetails = false;
    bool EmployeeDetails = false;
    bool Contribution = false;
    bool Allowance = false;
    bool AdvDeduction = false;
    bool AdvPayment = false;
    bool AdvReceipts = false;
    bool LeaveDays = false;
    bool WagesRegister = false;
    bool RemiDate = false;
    bool WageInfo = false;
    bool ContriInfo = false;
    bool Reports = false;
    bool ViewLog = false;
    bool ClearLog = false;
    bool Backup = false;
    bool Restore = false;
};
