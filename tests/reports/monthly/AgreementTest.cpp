/*
 * Checks the printed monthly pages against the wages saved for June 2024 of firm 1. The fixture
 * writes a sample year, opens the register and the bank statement to everybody, and loads the
 * rows, which the tests then walk in step with the figures read off the pages. Amounts are
 * compared per employee, then in the totals, and the fund's accounts are followed on to the
 * challan. The walk depends on the rows being in the order in which the pages list people, and on
 * their being read again after a month is saved anew.
 */
#include "core/AmountInWords.h"
#include "database/tables/Wages.h"
#include "platform/values/Rounding.h"
#include "reports/monthly/AllowanceDetails.h"
#include "reports/monthly/FundForms.h"
#include "reports/monthly/MonthRequests.h"
#include "sample/SampleData.h"
#include "support/DataTest.h"
#include "support/Figures.h"
#include "support/PrintedTexts.h"

#include <QRegularExpression>

namespace {

using testing::_;

/// The figures on the laid-out pages of a sample month, against the rows that were saved.
class MonthAgreement : public DataTest {
protected:
    MonthAgreement()
    {
        Add_Sample_Year(session, 24);
        // Both flags are set for everyone before the rows are read, so that each saved row has its
        // line in the register and in the bank statement. A hidden person would put the figures
        // out of step with the loop.
        Db().Execute("UPDATE WagesRegister SET IsShowinWagesRegister = 1");
        Db().Execute("UPDATE Employees SET IsDontShowInBankStatement = 0");
        Read_Wages();
    }

    // The serial number comes from Employees through a subquery, since the loops need the rows in
    // the order of the printed lines.
    void Read_Wages()
    {
        wages = wagesRegisterTable.Select(Db(),
                                          "WHERE FirmID = 1 AND WageDate = ? "
                                          "ORDER BY (SELECT SlNo FROM Employees E WHERE E.ID = EmployeeID)",
                                          {choice.month});
    }

    QStringList Print(const ReportRequest& request) { return Printed_Texts(session, request); }

    // The pointer to member chooses the column, so one loop serves the net pay, the deductions and
    // the employer's accounts.
    Currency Sum(Currency WageRow::*amount) const
    {
        Currency sum;
        for (const WageRow& wage : wages)
            sum += wage.*amount;
        return sum;
    }

    QString Name_Of(const WageRow& wage) { return employeeTable.By_ID(Db(), wage.EmployeeID).Name; }

    const MonthChoice choice{.firmID = 1, .month = {2024, 6, 1}};
    std::vector<WageRow> wages;
};

// Both ends count, hence the added 1: Add_Up(line, 1, 9) adds nine amounts. The last index must
// exist, so the tests assert the size of a line before they add it up.
Currency Add_Up(const Amounts& amounts, int first, int last)
{
    return std::accumulate(amounts.begin() + first, amounts.begin() + last + 1, Currency());
}

TEST_F(MonthAgreement, RegisterSlipsAndBankStatementPayWhatWasSaved)
{
    ASSERT_GT(wages.size(), 20U);
    Update_Allowance_Details(Db(), choice);
    Figures wagesRegister(Print(Request_WagesRegister(Db(), choice, Client(""))));
    Figures slips(Print(Request_SalarySlip(Db(), choice)));
    Figures bank(Print(Request_BankStatement_Salary(Db(), choice, Client(""))));

    for (const WageRow& wage : wages) {
        SCOPED_TRACE(wage.EmployeeID);
        // The rate, nine earnings and their total, eight deductions and their total, the net pay.
        const Amounts line = wagesRegister.Next(21, Name_Of(wage));
        ASSERT_EQ(line.size(), 21U);
        // Of the 21 figures the rate is 0, the earnings are 1 to 9 with their total at 10, the
        // deductions 11 to 18 with their total at 19, and the net pay is 20.
        const Currency earnings = line[10], deductions = line[19];
        EXPECT_EQ(Add_Up(line, 1, 9), earnings);
        EXPECT_EQ(Add_Up(line, 11, 18), deductions);
        // The saved net pay is the rounded difference, so the totals can be compared with it only
        // after the same rounding.
        EXPECT_EQ(Round_Half_Away(earnings - deductions), wage.NetPay);
        EXPECT_THAT((Amounts{line[11], line[12], line[20]}), ElementsAre(wage.ESI, wage.PF, wage.NetPay));

        // The rate, eleven earnings, ten deductions, their totals, the net pay.
        const Amounts slip = slips.Next(25, Name_Of(wage));
        ASSERT_EQ(slip.size(), 25U);
        // The slip puts both totals behind both groups, at 22 and 23, where the register puts each
        // behind its own. The sums of the slip's parts and its printed totals must both equal the
        // register's.
        EXPECT_THAT((Amounts{Add_Up(slip, 1, 11), Add_Up(slip, 12, 21), slip[22], slip[23], slip[24]}),
                    ElementsAre(earnings, deductions, earnings, deductions, wage.NetPay));

        // No name is given here, so this relies on the statement listing people in the order of
        // the loop.
        EXPECT_THAT(bank.Next(1), ElementsAre(wage.NetPay));
    }
    // The totals line has no rate, so it holds 20 figures and the net pay moves from index 20 to
    // 19.
    EXPECT_EQ(wagesRegister.Next(20).at(19), Sum(&WageRow::NetPay));
    EXPECT_THAT(bank.Next(1, "Total"), ElementsAre(Sum(&WageRow::NetPay)));
}

TEST_F(MonthAgreement, StatementsAndChallanRemitWhatWasDeducted)
{
    Figures fund(Print(Request_PFRemittance(choice)));
    Figures insurance(Print(Request_ESIStatement(choice, Client(""))));
    for (const WageRow& w : wages) {
        if (w.PFApplicable) {
            EXPECT_THAT(fund.Next(5, Name_Of(w)),
                        ElementsAre(w.NetSalary, w.PF, w.OAccNo1, w.OAccNo10, w.PF + w.OAccNo1 + w.OAccNo10));
        }
        if (w.InsuranceApplicable) {
            // The wages in front are left open here; the last test checks them against the
            // contributions.
            EXPECT_THAT(insurance.Next(4, Name_Of(w)), ElementsAre(_, w.ESI, w.OESI, w.ESI + w.OESI));
        }
    }

    const MonthlyRecord record =
        monthlyRecordTable.Select(Db(), "WHERE FirmID = 1 AND WageDate = ?", {choice.month}).at(0);
    const Currency esi = Sum(&WageRow::ESI), employerESI = Sum(&WageRow::OESI);
    const Currency pf = Sum(&WageRow::PF), account1 = Sum(&WageRow::OAccNo1),
                   account10 = Sum(&WageRow::OAccNo10);
    // With sums of zero the comparisons of the totals would prove little.
    ASSERT_TRUE(esi > 0 && pf > 0);
    EXPECT_THAT(insurance.Next(4), ElementsAre(_, esi, employerESI, esi + employerESI));
    EXPECT_THAT(fund.Next(5),
                ElementsAre(record.TotalNetSalaryPF, pf, account1, account10, pf + account1 + account10));

    // The order is accounts 1, 2, 10, 21 and 22, with the employees' share joined to the
    // employer's in the first. The sixth amount is the sum of these five, taken before it is
    // appended.
    Amounts accounts{pf + account1, record.TotalAccNo2, account10, record.TotalAccNo21, record.TotalAccNo22};
    accounts.push_back(Add_Up(accounts, 0, 4));
    EXPECT_EQ(fund.Next(6), accounts);

    // Fills the challan's work table for this choice, so it has to come before the printing.
    Update_Challan_Details(Db(), choice);
    const QStringList texts = Print(Request_Challan(choice));
    Figures challan(texts);
    EXPECT_THAT(challan.Next(2, "Employer's share of contribution"), ElementsAre(account1, account10));
    EXPECT_THAT(challan.Next(1, "Employees' share of contribution"), ElementsAre(pf));
    EXPECT_EQ(challan.Next(6, "Total"), accounts);
    // The words leave out the paise, so the total is first rounded to a whole rupee, a half going
    // to the even one. The texts are joined because the words may be spread over several of them.
    EXPECT_TRUE(texts.join(u' ').contains(Number_To_Words(Round_Half_Even(accounts.back()).Rupees())));
}

// Recomputes both contributions from the wages on the page, not from the saved rows, so a
// statement that prints one base and charges on another fails.
TEST_F(MonthAgreement, TheESIStatementChargesItsContributionsOnTheWagesItPrints)
{
    for (const char* clientName : {"", "Q.T.LARENO"}) {
        SCOPED_TRACE(clientName);
        // The client has to be set before the month is built, and the rows read after it is saved;
        // otherwise the loop would walk the rows of the run before.
        session.gsClientName = clientName;
        Build_And_Save_Month(session, choice.firmID, choice.month);
        Read_Wages();
        const ContributionRates rates =
            monthlyRecordTable.First(Db(), "WHERE FirmID = 1 AND WageDate = ?", {choice.month})->rates;

        Figures insurance(Print(Request_ESIStatement(choice, session.Current_Client())));
        Currency printed;
        for (const WageRow& w : wages) {
            if (!w.InsuranceApplicable)
                continue;
            SCOPED_TRACE(w.EmployeeID);
            const Amounts line = insurance.Next(3, Name_Of(w));
            ASSERT_EQ(line.size(), 3U);
            // This local hides the fixture's rows of the same name. The loop is already bound to
            // those and goes on over them.
            const double wages = line[0].To_Double();
            // The rates are percentages, hence the division by 100, and the two shares are rounded
            // separately.
            EXPECT_EQ(line[1], Round_Up_Rupee(wages * rates.WorkerESI / 100));
            EXPECT_EQ(line[2], Round_Up_Rupee(wages * rates.OwnerESI / 100));
            printed += line[0];
        }
        EXPECT_EQ(insurance.Next(1, "Total").at(0), printed);
    }
}

} // namespace
