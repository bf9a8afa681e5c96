/*
 * Fills a new database with a made-up working year: firms, rates, employees, their registers,
 * advances, leave, over time and a bonus. Values follow from the employee ID and the month by
 * simple arithmetic, so the same count gives the same pattern of inputs. Add_Sample_Masters writes
 * these inputs in one transaction; Add_Sample_Year then builds wages from them for both firms, and
 * Build_And_Save_Month does so for a single firm and month. IDs are fixed and start at 1, so the
 * tables are expected to be empty.
 */
#include "sample/SampleData.h"

#include "core/Dates.h"
#include "core/StoredText.h"
#include "database/tables/Advances.h"
#include "database/tables/CommissionSettings.h"
#include "database/tables/EmployeeRegisters.h"
#include "database/tables/Firms.h"
#include "database/tables/MonthInputs.h"
#include "database/tables/Rates.h"
#include "database/tables/Users.h"
#include "platform/sql/Transaction.h"
#include "platform/values/DateText.h"
#include "platform/values/Failure.h"
#include "sample/SampleEmployee.h"
#include "wages/NewRegister.h"
#include "wages/SavedMonth.h"

namespace {

constexpr int employeesOfSecondFirm = 3;
const QDate firstMonth(sampleYear, 4, 1);

Firm Make_Firm(int id, const QString& name, const QString& employer, const QString& business)
{
    // The ID is added to the numbers to keep the two firms apart: KSTNo ends in 41 for firm 1 and
    // in 42 for firm 2.
    const QString n = QString::number(id);
    return {.ID = id,
            .Name = Encode_Text(name),
            .EmployerName = employer,
            .Description = business,
            .Address1 = "No. 4" + n + ", Industrial Suburb",
            .Address2 = "Vishweshwara Nagar",
            .PlacePinCode = "MYSURU - 570008",
            .State = "Karnataka",
            .PhoneNos = "248130" + n,
            .STDCode = "0821",
            .ESTabCodeNo = "KN/MYS/1840" + n,
            .KSTNo = "2931004" + n,
            .EmployerCodeNo = "KN/1840" + n,
            .EmployerCodeNo_ESI = "53-00-04412" + n,
            .LocalOffice = "Mysuru South",
            .AccGroupNo = "12",
            .BankName = "Kaveri Co-operative Bank",
            .BankPlace = "Mysuru",
            .BankAccountName = name,
            .BankAccountNo = "00412010003456" + n,
            .ProfTaxRegNo = "P0150472" + n,
            .BankStatement_To = "The Branch Manager",
            .BankStatement_Address = "Kaveri Co-operative Bank\nMain Branch, Mysuru - 570001",
            .Signtory_Role = "Managing Partner",
            .Signtory_Name = employer,
            .FirmType = "Partnership",
            .BusinessNature = business,
            .Residential_Address1 = "1" + n + ", 3rd Cross",
            .Residential_Address2 = "Jayalakshmipuram",
            .Residential_Address3 = "Mysuru - 570012",
            .Residential_PhoneNo = "251177" + n};
}

void Add_Firms_And_Rates(Database& db)
{
    firmTable.Insert(
        db, Make_Firm(1, "SRI MALNAD COFFEE & SPICE WORKS", "K. R. Venkatesh", "Coffee curing and packing"));
    firmTable.Insert(db, Make_Firm(2, "TUNGA TRADERS", "Meera D'Souza", "Wholesale provisions"));
    // Add_Registers refers to allowances 1 and 2 by number and repeats their type and value, so
    // the two places must be changed together.
    allowanceTable.Insert(db, {1, "Conveyance", "Amount", 400});
    allowanceTable.Insert(db, {2, "Night Shift", "Percentage", 5});
    allowanceTable.Insert(db, {3, "Washing", "Amount", 75});
    profTaxTable.Insert(db, {1, QDate(2020, 4, 1), 30, 60, 100, 150, 200});
    slabTable.Insert(db, {250'000, 5, true, true, false});
    slabTable.Insert(db, {300'000, 5, false, false, true});
    slabTable.Insert(db, {500'000, 20, true, true, true});
}

void Add_Commission_Settings(Database& db, int employees)
{
    for (int set = 1; set <= 6; ++set) {
        // Set 3 has a step of 7,500 units, which gives 30,000, 22,500, 15,000 and 7,500, and the
        // number after them is 5.
        const Currency step = Currency::From_Units(2500) * set;
        commissionSetTable.Insert(db, {1, set, "Set-" + QString::number(set), step * 4, step * 3, step * 2,
                                       step, 2 + set, "Kg", 1, 3, 2});
    }
    packingUnitTable.Insert(db, {1, "1 KG", 1});
    packingUnitTable.Insert(db, {1, "5 KG", 3});
    // Employees 2 to 4 get sets 1 to 3. The limit keeps to employees of the first firm: with a
    // count of 2 just employee 2 gets one, with a count of 1 nobody does.
    for (int id = 2; id <= std::min(employees, 4); ++id)
        agentSetTable.Insert(db, {1, id, id - 1});
    turnOverSlabTable.Insert(db, {1, "Amount", 50'001, 1});
    turnOverSlabTable.Insert(db, {1, "Amount", 200'001, 2});
    turnOverSlabTable.Insert(db, {1, "Quantity", 501, 2});
}

void Add_Activity(Database& db)
{
    for (int month = 1; month <= 12; ++month) {
        // Runs from 1 May to 1 April of the next year, with logins from 9:31 to 9:42, each
        // followed by a logout two hours later.
        const QDateTime in(firstMonth.addMonths(month), QTime(9, 30 + month));
        const QDateTime out = in.addSecs(7200);
        activityLogTable.Insert(db, {"Administrator", "Login", in, in, "Successful login"});
        activityLogTable.Insert(db, {"Administrator", "Logout", out, out, "Successfully logout"});
    }
}

void Add_Registers(Database& db, const Employee& employee)
{
    const int id = employee.ID;
    // The first kind of row gets an odd ID and the second an even one, so they cannot clash.
    // Employee 7 has both, 13 and 14; employee 4 has just 8; employee 2 has none.
    if (id % 2 == 1)
        employeeAllowanceTable.Insert(db, {2 * id - 1, id, 1, "Amount", 400});
    if (id % 3 == 1)
        employeeAllowanceTable.Insert(db, {2 * id, id, 2, "Percentage", 5});

    const QString& father = employee.FHName;
    // The father is 27 years older than the employee and serves as family member and as nominee
    // for both funds.
    const QDate born = employee.DOB.addYears(-27);
    const QString& home = employee.PermanentPlace;
    familyTable.Insert(db, {id, {{{father, born, "Father", true}}}});
    pfNomineeTable.Insert(db, {id, {{{father, home, "Father", born, 100}}}, {father, home, "Father", born}});
    const ESINominee nominee{father, {}, home, born, sampleYear - born.year(), "Father", true};
    esiNomineeTable.Insert(db, {id, {nominee}, nominee});
}

/// 6,000 rupees paid in May, deducted from June to November.
void Add_Advance(std::vector<AdvanceEntry>& advances, const Employee& employee)
{
    // The vector is shared by all employees, so numbering goes on from one to the next: the first
    // advance takes IDs 1 to 7, the second 8 to 14.
    const auto nextID = [&] { return static_cast<int>(advances.size()) + 1; };
    const QDate paid(sampleYear, 5, 20);
    advances.push_back({nextID(), employee.ID, {}, paid, paid, "11:15:00", "Payments", 6000, 1000});
    // Six receipts of 1,000 clear the 6,000 exactly.
    for (int month = 6; month <= 11; ++month) {
        const QDate first(sampleYear, month, 1);
        advances.push_back({nextID(),
                            employee.ID,
                            employee.FirmID,
                            first,
                            first.addMonths(1),
                            {},
                            "Receipts",
                            1000,
                            1000,
                            true});
    }
}

void Add_Month_Inputs(Database& db, const std::vector<Employee>& employees, QDate month)
{
    std::vector<LeaveEntry> leave;
    for (const Employee& employee : employees) {
        // Shifts the pattern by one employee each month. Turns 0 to 3 have no leave, and turns 4,
        // 5 and 6 have 1, 1.5 and 2 days. Employee 1 in April gives 5, so 1.5 days.
        const int turn = (employee.ID + month.month()) % 7;
        leave.push_back({employee.ID, employee.FirmID, turn < 4 ? 0.0F : 0.5F * static_cast<float>(turn - 2),
                         static_cast<float>(Get_Sundays_In_Month(month)), month});
        // The entry number is the month times 100 plus the ID, so IDs must stay below 100:
        // employee 3 in April gets 403, and employee 103 would get 503, the number of employee 3
        // in May.
        if (turn == 0 && employee.ID < 100) {
            overTimeTable.Insert(db, {employee.FirmID, 100 * month.month() + employee.ID, month.addDays(11),
                                      employee.ID, 450, "Stock taking"});
        }
    }
    leaveDaysTable.Insert(db, leave);
}

void Add_Bonus(Database& db, const std::vector<Employee>& employees)
{
    const QDate month(sampleYear, 10, 1);
    std::vector<BonusEntry> entries;
    Currency total;
    for (const Employee& employee : employees) {
        // One month's basic pay for each employee of the first firm who has no leaving date.
        if (employee.FirmID == 1 && !employee.DOR.isValid()) {
            entries.push_back({1, 1, month, employee.ID, employee.BasicPay});
            total += employee.BasicPay;
        }
    }
    bonusDetailTable.Insert(db, entries);
    // The total is written just when somebody received a bonus. It must equal the sum of the
    // detail rows, so both are collected in the same loop.
    if (total > 0)
        bonusTable.Insert(db, {1, 1, month, total, "004417", month.addDays(24)});
}

MonthlyRecord With_Working_Time(MonthlyRecord details)
{
    // Both ways of saving a month go through here, so sample months share the same working time.
    details.WorkingDays_Actual = 26;
    details.WorkingHoursPerDay_Men = details.WorkingHoursPerDay_Women = 8;
    return details;
}

/// The returns are made out on the 10th of the next month.
MonthlyRecord Make_Month_Details(QDate month)
{
    // For April: 1 May plus 9 days is 10 May.
    MonthlyRecord details = With_Working_Time(Clear_Month_Details(month.addMonths(1).addDays(9)));
    // The two-digit month makes the numbers differ from month to month; the April cheque is
    // 005104.
    const QString n = Format_Date(month, u"MM");
    details.Challan_BankName = "Kaveri Co-operative Bank";
    details.Challan_ChequeNo = "0051" + n;
    details.Form12A_Bank_Address = "Kaveri Co-operative Bank\nMain Branch, Mysuru - 570001";
    details.ProfTax_ChallanNo = "PT/7" + n;
    details.ProfTax_Place = "Mysuru";
    details.CoveringLetter_RefNo = "PF/" + n;
    details.BankStatement_ChequeNo = "0062" + n;
    return details;
}

void Save_New_Month(Session& session, int firmID, QDate start, const MonthlyRecord& details)
{
    Database& db = session.Working_Database();
    const WageMonth month = Load_Wage_Month(session, firmID, start);
    const std::vector<RegisterRow> rows = Create_New_Register(db, month);
    // Stops before saving, so that a month without employees does not pass for a finished one.
    if (rows.empty())
        throw Failure("The firm has no employees in that month.");
    Save_Month(db, month, rows, details);
}

} // namespace

void Add_Sample_Masters(Database& db, int count)
{
    Transaction transaction(db);
    Add_Firms_And_Rates(db);
    Add_Activity(db);
    Add_Commission_Settings(db, count);

    std::vector<Employee> employees;
    // IDs run on across the firms, while the last argument starts again at 1 for the second. A
    // count of 10 puts 1 to 10 in firm 1 and 11 to 13 in firm 2.
    for (int id = 1; id <= count + employeesOfSecondFirm; ++id)
        employees.push_back(id <= count ? Make_Sample_Employee(id, 1, id)
                                        : Make_Sample_Employee(id, 2, id - count));
    employeeTable.Insert(db, employees);
    // Needs the employees in place, as the names are collected from them. A column name cannot be
    // bound as a parameter, so it is put into the text, while the same word is bound as the type.
    for (const char* type : {"Department", "Designation"})
        db.Execute(QString("INSERT INTO Masters (Type, Name) SELECT DISTINCT ?, %1 FROM Employees").arg(type),
                   {type});

    std::vector<AdvanceEntry> advances;
    for (const Employee& employee : employees) {
        Add_Registers(db, employee);
        // Employees 1, 11, 21 and so on have an advance, so even a firm of one employee has an
        // advance to show.
        if (employee.ID % 10 == 1)
            Add_Advance(advances, employee);
    }
    advanceTable.Insert(db, advances);
    for (int month = 0; month < 12; ++month)
        Add_Month_Inputs(db, employees, firstMonth.addMonths(month));
    Add_Bonus(db, employees);
    transaction.Commit();
}

void Build_And_Save_Month(Session& session, int firmID, QDate start)
{
    // Uses today's date from the session clock where the sample year uses the 10th of the
    // following month, and leaves the bank and challan texts as Clear_Month_Details gives them.
    Save_New_Month(session, firmID, start, With_Working_Time(Clear_Month_Details(session.clock.Today())));
}

void Add_Sample_Year(Session& session, int employees)
{
    // Comes first, as the registers are made from these inputs.
    Add_Sample_Masters(session.Working_Database(), employees);
    // Twelve months from April to March for two firms make 24 saved registers. Each is saved
    // before the next is built.
    for (QDate month = firstMonth; month < firstMonth.addYears(1); month = month.addMonths(1)) {
        for (const int firmID : {1, 2})
            Save_New_Month(session, firmID, month, Make_Month_Details(month));
    }
}
