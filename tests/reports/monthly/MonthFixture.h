#pragma once

#include "database/tables/Wages.h"
#include "reports/monthly/MonthChoice.h"
#include "support/ScreenTest.h"

/// One firm and its June 2024, which is the month that the window proposes.
class MonthFixture : public ScreenTest {
protected:
    /// Adds the employee with his wages of the month, and returns his ID.
    int Add_Paid(const Employee& employee, WageRow wage = {})
    {
        wage.FirmID = choice.firmID;
        wage.WageDate = choice.month;
        wage.EmployeeID = Add_Employee(employee);
        wage.IsShowinWagesRegister = employee.IsShowinWagesRegister;
        wagesRegisterTable.Insert(Db(), wage);
        return wage.EmployeeID;
    }

    /// Replaces the month's record.
    void Put_Record(MonthlyRecord record = {})
    {
        record.FirmID = choice.firmID;
        record.WageDate = choice.month;
        monthlyRecordTable.Delete_All(Db());
        monthlyRecordTable.Insert(Db(), record);
    }

    MonthChoice choice{
        .firmID = Add_Firm("D'SOUZA & SONS"), .firmName = "D'SOUZA & SONS", .month = {2024, 6, 1}};
};
