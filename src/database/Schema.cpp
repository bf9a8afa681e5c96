#include "database/Schema.h"

#include "core/GeneralSettings.h"
#include "database/tables/Advances.h"
#include "database/tables/CommissionSettings.h"
#include "database/tables/Commissions.h"
#include "database/tables/EmployeeRegisters.h"
#include "database/tables/Employees.h"
#include "database/tables/Firms.h"
#include "database/tables/MonthInputs.h"
#include "database/tables/Rates.h"
#include "database/tables/Users.h"
#include "database/tables/Wages.h"
#include "database/tables/WorkTables.h"
#include "database/tables/Years.h"

const std::vector<const TableSchema*>& Year_Tables()
{
    static const std::vector<const TableSchema*> tables{
        &generalSettingsTable,
        &yearCodeTable,
        &monthCodeTable,
        &dealerInfoTable,
        &userProfileTable,
        &activityLogTable,
        &firmTable,
        &employeeTable,
        &masterTable,
        &employeeAllowanceTable,
        &familyTable,
        &pfNomineeTable,
        &esiNomineeTable,
        &attachmentTable,
        &contributionTable,
        &profTaxTable,
        &slabTable,
        &allowanceTable,
        &leaveDaysTable,
        &incentiveTable,
        &overTimeTable,
        &wagesRegisterTable,
        &wagesAllDaysTable,
        &wageAllowanceTable,
        &monthlyRecordTable,
        &monthlyProfTaxTable,
        &advanceTable,
        &bonusTable,
        &bonusDetailTable,
        &commissionSetTable,
        &packingUnitTable,
        &agentSetTable,
        &dataFilesTable,
        &turnOverSlabTable,
        &bagSaleTable,
        &netSaleTable,
        &bagSaleCommissionTable,
        &billCommissionTable,
        &turnOverCommissionTable,
        &ledgerWorkTable,
        &challanWorkTable,
        &form12AWorkTable,
        &halfYearlyWorkTable,
        &form7WorkTable,
    };
    return tables;
}
