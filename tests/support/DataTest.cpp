/*
 * Creates a real installation on disk, loads its basic values and then sets by hand what the tests
 * need of a login: user, administrator flag and rights. Add_Firm changes the working firm, so
 * employees added later without a firm of their own fall to the latest one.
 */
#include "support/DataTest.h"

#include "core/Lookups.h"
#include "core/StoredText.h"
#include "database/FirstStart.h"
#include "database/WorkingYear.h"
#include "database/tables/Firms.h"
#include "database/tables/Users.h"

DataTest::DataTest()
{
    Create_Installation(session.installation, 2024, "sample");
    Set_Basic_Values(session);
    session.rates = Load_Contribution_Rates(Db());
    session.giUserCode = administratorCode;
    session.gsUserName = session.installation.administratorName;
    session.gbAdministrator = true;
    session.rights = userProfileTable.First(Db())->rights;
}

int DataTest::Add_Firm(const QString& name)
{
    session.glFirmID = New_ID(Db(), "ID", "FirmDetails");
    firmTable.Insert(Db(), {.ID = session.glFirmID, .Name = Encode_Text(name), .EmployerName = "R. Rao"});
    ++session.giFirmCount;
    return session.glFirmID;
}

int DataTest::Add_Employee(Employee employee)
{
    employee.ID = New_ID(Db(), "ID", "Employees");
    if (employee.SlNo == 0)
        employee.SlNo = employee.ID;
    if (employee.FirmID == 0)
        employee.FirmID = session.glFirmID;
    if (!employee.DOJ.isValid())
        employee.DOJ = QDate(2020, 4, 1);
    employeeTable.Insert(Db(), employee);
    return employee.ID;
}

void DataTest::Fail_On(const QString& table, const QString& statement)
{
    // The trigger is temporary, so it belongs to this connection and never reaches the file. It
    // fires per row: a statement that touches no row still succeeds.
    Db().Execute(
        QString("CREATE TEMP TRIGGER Fail_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
            .arg(statement, table));
}
