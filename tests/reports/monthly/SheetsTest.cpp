/*
 * Checks the bank sheets and the wages sheet by turning each into lines of text that can be
 * compared whole. People and wages go in through the shared fixture, and the fill functions read
 * the database for the current choice, so a test that changes either has to fill the sheet again.
 * The two layouts for salaries differ in the bank account that they show. One test also prints the
 * bank statements, to hold page and sheet to the same people.
 */
#include "MonthFixture.h"
#include "database/tables/Advances.h"
#include "reports/monthly/BankSheets.h"
#include "reports/monthly/MonthRequests.h"
#include "reports/monthly/WagesSheet.h"
#include "support/PrintedTexts.h"

#include <QRegularExpression>

namespace {

using MonthSheets = MonthFixture;
using testing::Contains;

/// Each row's cells between bars; a bold one begins with a star.
QStringList Lines_Of(const Sheet& sheet)
{
    QStringList lines;
    for (const SheetRow& row : sheet.rows) {
        QStringList cells;
        for (const SheetCell& cell : row) {
            // The pointer is null for a cell that is not an amount, which is then read as text. An
            // amount with negative decimals is written plainly, and otherwise with that many
            // decimals, as 1234.50 with two.
            const auto* number = std::get_if<Currency>(&cell.value);
            cells << (cell.bold ? "*" : "") + (!number             ? std::get<QString>(cell.value)
                                               : cell.decimals < 0 ? Format_Plain(*number)
                                                                   : Format_Fixed(*number, cell.decimals));
        }
        lines << cells.join(u'|');
    }
    return lines;
}

// Set 2 is the active one and its number differs from the first, which tells the layouts apart:
// the letter shows ASHA RAO with 002, the five columns ASHA with 001.
const Employee onSecondAccount{.SlNo = 7,
                               .Name = "ASHA",
                               .Designation = "Weaver",
                               .ActivebankAccountSetNo = 2,
                               .BankAccountNo = "001",
                               .BankAccountHolderName_2 = "ASHA RAO",
                               .BankAccountNo_2 = "002"};

// People are sorted by serial number and then numbered afresh, so BALU with 3 becomes 1 and ASHA
// with 7 becomes 2. BALU has no pay but keeps his line with 0, and the total line carries the
// number 0.
TEST_F(MonthSheets, FiveColumnsKeepTheFirstAccountAndLeaveOutThosePaidInCash)
{
    // A month without wages gives no rows at all, not even a total.
    EXPECT_THAT(Fill_BankStatement_Salary_Details_ZHQ(Db(), choice).rows, IsEmpty());

    const int asha = Add_Paid(onSecondAccount, {.NetPay = 1234.50_rs});
    Add_Paid({.SlNo = 3, .Name = "BALU"});
    Add_Paid({.Name = "CASH", .IsDontShowInBankStatement = true}, {.NetPay = 900});
    // No employee has the ID 99, so this wage must appear neither as a line nor in the total,
    // which stays at 1234.50.
    wagesRegisterTable.Insert(
        Db(), {.WageDate = choice.month, .FirmID = choice.firmID, .EmployeeID = 99, .NetPay = 5});
    bonusDetailTable.Insert(
        Db(), {.FirmID = choice.firmID, .EntryDate = choice.month, .EmployeeID = asha, .Amount = 70});

    EXPECT_THAT(Lines_Of(Fill_BankStatement_Salary_Details_ZHQ(Db(), choice)),
                ElementsAre("1|BALU|||0", "2|ASHA|Weaver|001|1234.50", "0|||Total|1234.50"));
    EXPECT_THAT(Lines_Of(Fill_BankStatement_Bonus_Details(Db(), choice)),
                ElementsAre("1|ASHA|Weaver|001|70.00", "0|||Total|70.00"));
}

// The letter adds the deductions to the salaries: 1 + 2 + 3 + 4 + 5 make the department total of
// 15, and with the 1000 paid to accounts the grand total is 1015.
TEST_F(MonthSheets, TheLetterPaysTheActiveAccountsAndTheDepartments)
{
    // Fills the letter anew on each call, so it sees the rows and firm details changed since the
    // last one.
    const auto letter = [this] {
        return Lines_Of(Fill_BankStatement_Salary_Details_MDLFAX(Db(), choice, clock.Today()));
    };
    // Unlike the five columns, the letter of an empty month still has lines, and ends with a
    // department total of 0.
    EXPECT_EQ(letter().size(), 6);
    EXPECT_EQ(letter().last(), "|||*Department Total  Amount:|*0");

    Db().Execute("UPDATE FirmDetails SET BankAccountName = 'MILL', BankAccountNo = '555'");
    Add_Paid(onSecondAccount,
             {.NetPay = 1000, .ProfessionalTax = 3, .ESI = 2, .PF = 1, .IncomeTax = 4, .EduCess = 5});
    // Someone kept off the bank statement counts in neither part: his 900 is missing from the
    // accounts and his 50 from the Provident Fund line.
    Add_Paid({.IsDontShowInBankStatement = true}, {.NetPay = 900, .PF = 50});
    EXPECT_THAT(letter(),
                ElementsAre("|*Name: |D'SOUZA & SONS||", "|*Date: |15-Jul-2024.||", "|*Cheque No.:|||",
                            "|*Cheque Date:|||", "|*Salary Month:|June-2024.||", "||||",
                            "*Sl.|*Name|*Designation|*Account No.|*Amount", "1|ASHA RAO|Weaver|002|1000.00",
                            "|||*SB Accounts Total Amount:|*1000.00", "|||Provident Fund (P.F.):|1.00",
                            "|MILL||ESI:|2.00", "|*555||Professional Tax (P.T.):|3.00",
                            "|||Income Tax (I.T.):|4.00", "|||Edu. Cess:|5.00",
                            "|||*Department Total  Amount:|*15.00", "|||*Grand Total:|*1015.00"));
}

TEST_F(MonthSheets, BankStatementsAndTheirSheetsKeepToTheChosenDepartment)
{
    for (const auto& [name, department] : {std::pair{"WEAVER", "Men's Wear"}, {"DYER", "Sarees"}}) {
        const int id = Add_Paid({.Name = name, .BankAccountNo = "001", .Department = department},
                                {.NetPay = 1000, .PF = 10});
        bonusDetailTable.Insert(
            Db(), {.FirmID = choice.firmID, .EntryDate = choice.month, .EmployeeID = id, .Amount = 70});
    }
    // The employee has Men's Wear, so the choice has to match without regard to case.
    choice.department = "MEN'S WEAR";
    const auto people = [](const QStringList& texts) {
        return texts.filter(QRegularExpression("(WEAVER|DYER)")).join(u' ');
    };
    const auto printed = [&](const ReportRequest& request) {
        return people(Printed_Texts(session, request));
    };
    EXPECT_EQ(printed(Request_BankStatement_Salary(Db(), choice, Client(""))), "WEAVER");
    EXPECT_EQ(printed(Request_BankStatement_Bonus(choice)), "WEAVER");
    EXPECT_EQ(people(Lines_Of(Fill_BankStatement_Salary_Details_ZHQ(Db(), choice))), "1|WEAVER||001|1000.00");
    EXPECT_EQ(people(Lines_Of(Fill_BankStatement_Bonus_Details(Db(), choice))), "1|WEAVER||001|70.00");
    const Sheet letter = Fill_BankStatement_Salary_Details_MDLFAX(Db(), choice, clock.Today());
    EXPECT_EQ(people(Lines_Of(letter)), "1|WEAVER||001|1000.00");
    // Both people have 10 deducted, so 20 here would mean that the deductions were added up over
    // all departments.
    EXPECT_THAT(Lines_Of(letter), Contains("|||Provident Fund (P.F.):|10.00"));
}

// The sheet adds up its own figures: 100.25 + 20 + 30 give 150.25, with the 8000 that makes
// 8150.25, and less the deductions 1 to 5 it is 8135.25. The saved net pay of 1 is not used, and
// the CCA of 777 enters neither a column nor a sum.
TEST_F(MonthSheets, TheWagesSheetListsEveryRowAndComputesItsOwnNetPay)
{
    Add_Paid({.SlNo = 7, .Name = "ASHA", .Designation = "Weaver", .PFAccountNo = "KN/1"},
             {.Basic_Pay = 9000,
              .DA = 500,
              .WorkingDays = 25.5F,
              .NetSalary = 8000,
              .NetPay = 1,
              .Advance = 4,
              .ProfessionalTax = 3,
              .ESI = 1,
              .PF = 2,
              .HRA = 100.25_rs,
              .CCA = 777,
              .Travelling_Allowance = 20,
              .Food_Allowance = 30,
              .IncomeTax = 5});
    // She is neither a fund member nor in this department, and is listed all the same: this sheet
    // ignores both choices.
    choice.category = Category::PF;
    choice.department = "STORES";
    const Sheet sheet = Fill_WagesDetails_To_Spread(Db(), choice);
    EXPECT_EQ(sheet.header.size(), 19U);
    EXPECT_THAT(
        Lines_Of(sheet),
        ElementsAre("1|KN/1|ASHA|Weaver|9000|500|25.5|8000|100.25|20|30|150.25|8150.25|1|2|3|4|5|8135.25"));
}

} // namespace
