/*
 * Checks the work tables that are filled before a report is printed: those of the challan, Form
 * 12A, the allowances and the A5 salary slip. A test stores wages, records or entries, runs the
 * update for the current choice and reads the table back, often as an SQL expression that joins
 * several columns into one text. The choice is read at the time of the call, so tests change it
 * between runs. A new run has to replace what the one before left in the table.
 */
#include "database/tables/WorkTables.h"
#include "MonthFixture.h"
#include "database/tables/Advances.h"
#include "database/tables/Commissions.h"
#include "reports/monthly/A5SalarySlip.h"
#include "reports/monthly/AllowanceDetails.h"
#include "reports/monthly/FundForms.h"

namespace {

class MonthWorkTables : public MonthFixture {
protected:
    /// An SQL expression over each row of a table.
    std::vector<QString> Read(const QString& expression, const QString& table)
    {
        // Ordered by rowid, so the expected values also fix the order of the lines. In SQL a
        // single NULL makes a whole || expression NULL, so a column that may be NULL needs IFNULL.
        return Db().Values<QString>("SELECT " + expression + " FROM " + table + " ORDER BY rowid");
    }

    // Runs the update first, so the row returned fits the current choice. The 8.33 is the rate to
    // use when the month has none saved.
    Form12AWorkRow Form12A()
    {
        Update_Form12A_Details(Db(), choice, 8.33F);
        return form12AWorkTable.Select(Db()).at(0);
    }
};

const QString challanDigits =
    "WageM1 || WageM2 || WageY1 || WageY2 || WageY3 || WageY4 || ' ' || RemittanceD1 || "
    "RemittanceD2 || RemittanceM1 || RemittanceM2 || RemittanceY1 || RemittanceY2 || "
    "RemittanceY3 || RemittanceY4";
const QString challanPayment = "PaidBy || '|' || ChequeNo || '|' || ChequeDate || '|' || AmountInWords";

// The first run has a cheque and a remittance date. The second has neither date, which gives eight
// zeros, and pays in cash, which drops the cheque number 9. One row after each run shows that the
// table was emptied in between.
TEST_F(MonthWorkTables, ChallanHoldsTheDigitsAndPaymentOfTheLastRunOnly)
{
    choice.month = {2024, 11, 1};
    // The pay mode is recognised in odd capitals and kept as typed, and the quote in the cheque
    // number has to survive the saving.
    MonthlyRecord record{.TotalAccNos = 102.50_rs,
                         .RemittanceDate = {2024, 12, 5},
                         .Challan_PayMode = "cheQue",
                         .Challan_ChequeNo = "7'1",
                         .Challan_ChequeDate = {2024, 12, 4}};
    Put_Record(record);
    Update_Challan_Details(Db(), choice);
    EXPECT_THAT(Read(challanDigits, "Report_Challan"), ElementsAre("112024 05122024"));
    EXPECT_THAT(Read(challanPayment, "Report_Challan"),
                ElementsAre("cheQue|7'1|04/12/2024|One Hundred Two Rupees Only )"));

    choice.month = {2025, 2, 1};
    Put_Record({.Challan_PayMode = "Cash", .Challan_ChequeNo = "9"});
    Update_Challan_Details(Db(), choice);
    EXPECT_THAT(Read(challanDigits, "Report_Challan"), ElementsAre("022025 00000000"));
    EXPECT_THAT(Read(challanPayment, "Report_Challan"), ElementsAre("CASH|||"));
}

// A half goes to the even rupee: 1234.50 gives 1234 but 1235.50 gives 1236, while 1235.49 simply
// drops to 1235. A total of 0.50 rounds to zero and, like a negative one, gets no words.
TEST_F(MonthWorkTables, ChallanWordsRoundThePaiseToTheEvenRupee)
{
    const std::pair<Currency, const char*> cases[]{
        {1234.50_rs, "One Thousand Two Hundred Thirty Four Rupees Only )"},
        {1235.50_rs, "One Thousand Two Hundred Thirty Six Rupees Only )"},
        {1235.49_rs, "One Thousand Two Hundred Thirty Five Rupees Only )"},
        {0.50_rs, ""},
        {-2, ""},
    };
    for (const auto& [total, words] : cases) {
        Put_Record({.TotalAccNos = total});
        Update_Challan_Details(Db(), choice);
        EXPECT_THAT(Read("AmountInWords", "Report_Challan"), ElementsAre(words)) << total.To_Double();
    }
}

// The whole percent is split into its tens and units and the fraction dropped. Without a record
// the 8.33 passed in gives 0 and 8; the saved 12.5 gives 1 and 2.
TEST_F(MonthWorkTables, Form12APrintsTheRateSavedWithTheMonth)
{
    const auto digits = [this] {
        const Form12AWorkRow row = Form12A();
        return std::pair(row.Statutory1, row.Statutory2);
    };
    EXPECT_EQ(digits(), std::pair(0, 8));
    Put_Record({.rates = {.StatutoryRate = 12.5F}});
    EXPECT_EQ(digits(), std::pair(1, 2));
}

// February 2024 has 29 days, and its first and last day both count, while 31 January and 1 March
// do not. The second employee is in both schemes and so is counted under neither ESI nor PF alone;
// the last category takes in all three people.
TEST_F(MonthWorkTables, Form12ACountsMovementsBySoleMembershipAndHeadsByDeductions)
{
    choice.month = {2024, 2, 1};
    Add_Paid({.DOJ = {2024, 2, 1}, .InsuranceApplicable = true, .DOR = {2024, 2, 29}}, {.ESI = 10});
    Add_Paid(
        {.DOJ = {2024, 2, 29}, .InsuranceApplicable = true, .PFApplicable = true, .Department = "Men's Wear"},
        {.ESI = 10, .PF = 20});
    Add_Paid({.DOJ = {2024, 1, 31}, .DOR = {2024, 3, 1}});
    const auto counts = [this](Category category) {
        choice.category = category;
        const Form12AWorkRow row = Form12A();
        return std::vector{row.NewEmployees, row.ResignedEmployees, row.TotalEmployees};
    };
    EXPECT_THAT(counts(Category::ESI), ElementsAre(1, 1, 1));
    EXPECT_THAT(counts(Category::PF), ElementsAre(0, 0, 0));
    EXPECT_THAT(counts(Category::NoESIOrPF), ElementsAre(2, 1, 3));
    choice.department = "MEN'S WEAR";
    EXPECT_THAT(counts(Category::All), ElementsAre(1, 0, 1));
    // The period is a financial year from April, so February 2024 lies in 2023-2024.
    EXPECT_THAT(Read("PeriodFrom || '-' || PeriodTo", "Report_Form12A"), ElementsAre("2023-2024"));
}

// The names are sorted, an allowance of 0 is still named, and the ID 99 has no name, so its 5
// stands first as "-5". For the firm the amounts are added by allowance: 62.50 + 100 give Washing
// 162.5. The third employee has no allowances and gets no row.
TEST_F(MonthWorkTables, AllowancesAreNamedInOrderForEachEmployeeAndForTheFirm)
{
    const int first = Add_Paid({});
    const int second = Add_Paid({});
    Add_Paid({});
    EXPECT_EQ(Get_AllowanceDetails(Db(), choice), "");

    Db().Execute("INSERT INTO Allowances (ID, Name) VALUES (1, 'Washing'), (2, 'Driver''s')");
    const auto give = [this](int employeeID, int allowanceID, Currency amount) {
        wageAllowanceTable.Insert(Db(), {.WageDate = choice.month,
                                         .EmployeeID = employeeID,
                                         .AllowanceID = allowanceID,
                                         .Amount = amount,
                                         .FirmID = choice.firmID});
    };
    give(first, 1, 62.50_rs);
    give(first, 2, 0);
    give(second, 1, 100);
    give(second, 99, 5);
    Update_Allowance_Details(Db(), choice);
    EXPECT_THAT(Read("EmployeeID || ' ' || Description", "Report_AdvanceLedger"),
                ElementsAre("1 Driver's-0 : Washing-62.5", "2 -5 : Washing-100"));
    EXPECT_EQ(Get_AllowanceDetails(Db(), choice), "-5 : Driver's-0 : Washing-162.5");
}

// The leave of all months in 2024 is taken off, December included and January 2025 not: 4 - 1.5 -
// 2 - 2 = -1.5, which may fall below zero. The advance is 5000 - 400 - 30 - 2 = 4568 at the end of
// June, and 4068 after the month's deduction of 500.
TEST_F(MonthWorkTables, A5SlipCountsTheCalendarYearsLeaveAndTheAdvanceBeforeItsDeduction)
{
    const int id = Add_Paid({}, {.Advance = 500, .LeaveDaysPerYear = 4, .LeaveDaysCurrent = 1.5F});
    for (const QDate month : {QDate(2024, 4, 1), QDate(2024, 12, 1), QDate(2025, 1, 1)})
        wagesRegisterTable.Insert(Db(), {.WageDate = month, .EmployeeID = id, .LeaveDaysCurrent = 2});
    const auto enter = [&](QDate date, const char* type, Currency amount, bool automatic = false) {
        advanceTable.Insert(Db(), {.EmployeeID = id,
                                   .EntryDate = date,
                                   .Type = type,
                                   .Amount = amount,
                                   .AutoGenerated = automatic});
    };
    enter({2024, 4, 9}, "Payments", 5000);
    enter({2024, 5, 1}, "Receipts", 400, true);
    // This is the month's own deduction, entered automatically. It is left out of the 4568, or the
    // 500 would be taken off twice; the receipt of 30 entered by hand on the same day does count.
    enter({2024, 6, 1}, "Receipts", 500, true);
    enter({2024, 6, 1}, "Receipts", 30);
    enter({2024, 6, 30}, "Receipts", 2);
    enter({2024, 7, 1}, "Payments", 9000);

    ASSERT_TRUE(Update_Salary_Slip_ZHQ(Db(), choice, clock.Today()));
    const LedgerWorkRow line = ledgerWorkTable.Select(Db()).at(0);
    EXPECT_EQ(line.LeaveDays_Remaining, -1.5F);
    EXPECT_EQ(line.Advance_AsOn, 4568_rs);
    EXPECT_EQ(line.Advance_Balance, 4068_rs);
    EXPECT_EQ(line.Salary_Date, clock.Today());
}

// The agent comes first by serial number. Only his second discount has an amount, so the lines of
// the first and third are left out and the numbers run on from 1 to 5. The clerk has no commission
// and keeps a single line.
TEST_F(MonthWorkTables, A5SlipNumbersEachEmployeesCommissionLinesWithoutGaps)
{
    const int clerk = Add_Paid({.SlNo = 9, .Name = "CLERK"});
    const int agent = Add_Paid({.SlNo = 2, .Name = "AGENT"});
    bagSaleCommissionTable.Insert(Db(), {.FirmID = choice.firmID,
                                         .EntryDate = choice.month,
                                         .EmployeeID = agent,
                                         .DiscountSale_Amount_2 = 7});
    const auto lines = [this] {
        EXPECT_TRUE(Update_Salary_Slip_ZHQ(Db(), choice, clock.Today()));
        // The clerk's line has no particulars; without IFNULL his whole text would be NULL.
        return Read("Name || SlNo || IFNULL(Particulars, '')", "Report_AdvanceLedger");
    };
    EXPECT_THAT(lines(), ElementsAre("AGENT1Net Salas", "AGENT2Discount Sales-2", "AGENT3Total Bags",
                                     "AGENT4General Sales", "AGENT5Total Commission", "CLERK1"));
    choice.employeeID = clerk;
    EXPECT_THAT(lines(), ElementsAre("CLERK1"));

    // July has no wages: the update returns false and must still clear the lines of the run
    // before.
    choice.month = {2024, 7, 1};
    EXPECT_FALSE(Update_Salary_Slip_ZHQ(Db(), choice, clock.Today()));
    EXPECT_THAT(ledgerWorkTable.Select(Db()), IsEmpty());
}

} // namespace
