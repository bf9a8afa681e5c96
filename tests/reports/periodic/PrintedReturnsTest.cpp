/*
 * Prints the returns from a sample year and compares the texts on the pages with the saved wages.
 * Printed runs a prepared request and gives back its texts, which are then searched for amounts,
 * names and headings or read figure by figure. Several tests first change employees or wage rows
 * in the database, to separate what a report takes from the present employee record from what it
 * takes from the saved months. The longest test rebuilds the months under two client names,
 * because the wages that carry the insurance contribution depend on the client.
 */
#include "core/Lookups.h"
#include "database/tables/Wages.h"
#include "database/tables/WorkTables.h"
#include "platform/values/DateText.h"
#include "platform/values/NumberText.h"
#include "platform/values/Rounding.h"
#include "reports/periodic/BetweenMonths.h"
#include "reports/periodic/FormU.h"
#include "reports/periodic/GeneralReports.h"
#include "reports/periodic/HalfYearlyReturns.h"
#include "reports/periodic/YearlyReturns.h"
#include "sample/SampleData.h"
#include "support/DataTest.h"
#include "support/Figures.h"
#include "support/PrintedTexts.h"
#include "wages/WageFunctions.h"

using testing::Contains;
using testing::Not;

class PrintedReturnsTest : public DataTest {
protected:
    PrintedReturnsTest() { Add_Sample_Year(session, 12); }

    // Periods begin in April and belong to firm 1, so 12 months cover a whole financial year and 6
    // its first half.
    static ReportChoice Months(int count, Category category = Category::All)
    {
        return {
            .firmID = 1, .period = Period::Of_Months(QDate(sampleYear, 4, 1), count), .category = category};
    }

    QStringList Printed(const ReportRequest& request) { return Printed_Texts(session, request); }
};

TEST_F(PrintedReturnsTest, TotalsEqualTheSumsOfTheSavedMonths)
{
    // Binds an empty client, so that the insurance returns, which take a third argument, fit the
    // same table as the others.
    const auto insurance = [](auto prepare) {
        return
            [prepare](Database& db, const ReportChoice& choice) { return prepare(db, choice, Client("")); };
    };
    const struct {
        std::function<ReportRequest(Database&, const ReportChoice&)> prepare;
        int months;
        // These are SQL expressions and not just column names, since some returns print a sum such
        // as PF + OAccNo1 in one figure.
        QStringList columns;
    } returns[]{
        {Prepare_Year_Form12A, 12, {"PF", "OAccNo1", "OAccNo10"}},
        {Prepare_Form6A_1, 12, {"NetSalary", "PF", "OAccNo1", "OAccNo10"}},
        {Prepare_Form6A_2, 12, {"PF + OAccNo1", "OAccNo10"}},
        {Prepare_Form_U, 12, {"NetSalary"}},
        {insurance(Prepare_Form6_1), 6, {esiWagesOfRow, "ESI", "OESI", "ESI + OESI"}},
        {insurance(Prepare_Form6_2), 6, {esiWagesOfRow, "ESI", "OESI"}},
        {insurance(Prepare_Form7), 6, {esiWagesOfRow, "ESI", "OESI", "ESI + OESI"}},
    };
    for (const auto& [prepare, months, columns] : returns) {
        const ReportChoice choice = Months(months);
        const ReportRequest request = prepare(Db(), choice);
        const QStringList texts = Printed(request);
        Db().Define(ESI_Wages_Function(Client(""))); // The report's own is gone when it ends.
        for (const QString& column : columns) {
            SCOPED_TRACE((request.templateName + ": " + column).toStdString());
            // The expected sum uses the same condition and values as the report, so both cover the
            // same firm, months and category.
            const auto sum = Get_Name_Or_Value<Currency>(Db(), "SUM(" + column + ")", "WagesRegister",
                                                         ReportChoice::condition, choice.Values());
            // A zero sum would prove little, as a zero can be printed for many reasons.
            ASSERT_GT(sum, 0);
            EXPECT_THAT(texts, Contains(Format_Amount(sum)));
        }
    }
}

TEST_F(PrintedReturnsTest, TheCardsFaceGoesByTodaysFlagsAndItsMonthsByWhatWasDeducted)
{
    const auto member =
        employeeTable.First(Db(), "WHERE FirmID = 1 AND PFApplicable AND InsuranceApplicable");
    ASSERT_TRUE(member);
    // Only the present flag is taken away; the saved months keep their PF deductions. The employee
    // is now ESI alone by the flags but ESI and PF by the amounts, and the two parts of the card
    // must disagree accordingly. The account number serves as the sign that a card was printed.
    Db().Execute("UPDATE Employees SET PFApplicable = 0 WHERE ID = ?", {member->ID});

    EXPECT_THAT(Printed(Prepare_Form3A_1(Db(), Months(12, Category::ESI))), Contains(member->PFAccountNo));
    EXPECT_THAT(Printed(Prepare_Form3A_1(Db(), Months(12, Category::ESIAndPF))),
                Not(Contains(member->PFAccountNo)));
    EXPECT_THAT(Printed(Prepare_Form3A_2(Db(), Months(12, Category::ESI))),
                Not(Contains(member->PFAccountNo)));
    EXPECT_THAT(Printed(Prepare_Form3A_2(Db(), Months(12, Category::ESIAndPF))),
                Contains(member->PFAccountNo));
}

TEST_F(PrintedReturnsTest, SlipsCoverTheRangeButNotAMonthHiddenFromTheRegister)
{
    // May is hidden, so April to July leaves three slips. The name is searched as part of a text
    // and without regard to case, and it has to turn up once on each slip.
    Db().Execute("UPDATE WagesRegister SET IsShowinWagesRegister = (WageDate <> ?)",
                 {QDate(sampleYear, 5, 1)});
    const QStringList texts = Printed(Prepare_Period_SalarySlip(Months(4), 1));
    EXPECT_EQ(texts.filter(employeeTable.By_ID(Db(), 1).Name, Qt::CaseInsensitive).size(), 3);
}

TEST_F(PrintedReturnsTest, TheWorkingEmployeesAreThoseWhoNeitherLeftNorWereTransferred)
{
    // A CASE without ELSE gives NULL, so this also clears the leaving date of everyone but
    // employee 2. Employee 1 is out as transferred and employee 2 as having left, and 10 remain.
    Db().Execute("UPDATE Employees SET IsTransfered = (ID = 1), DOR = CASE ID WHEN 2 THEN DOJ END");
    EXPECT_THAT(Printed(Prepare_Working_Employees(Db(), 1)), Contains("Number of employees: 10"));
}

TEST_F(PrintedReturnsTest, ARegisterWithoutRowsStillNamesTheEmployer)
{
    // With no insured row left the ESI filter empties the register, yet the employer's code must
    // still be printed.
    Db().Execute("UPDATE WagesRegister SET InsuranceApplicable = 0");
    const auto code = Get_Name_Or_Value<QString>(Db(), "EmployerCodeNo_ESI", "FirmDetails", "ID = 1");
    EXPECT_THAT(Printed(Prepare_Form7(Db(), Months(6, Category::ESI), Client(""))), Contains(code));
}

TEST_F(PrintedReturnsTest, TheInsuranceReturnsChargeTheirContributionsOnTheWagesTheyPrint)
{
    const ReportChoice choice = Months(6);
    for (const char* clientName : {"", "Q.T.LARENO"}) {
        SCOPED_TRACE(clientName);
        // The client has to be set before the months are rebuilt, so that the saved contributions
        // and the printed wages follow the same rule. On the second round the months are replaced
        // and not added, which is why there must still be six records.
        session.gsClientName = clientName;
        for (QDate month = choice.period.from; month <= choice.period.to; month = month.addMonths(1))
            Build_And_Save_Month(session, choice.firmID, month);
        const Client client = session.Current_Client();
        const auto records = monthlyRecordTable.Select(
            Db(), QString("WHERE %1 ORDER BY WageDate").arg(ReportChoice::condition), choice.Values());
        ASSERT_EQ(records.size(), 6U);
        // The first month's rates stand for all six in the checks below.
        const ContributionRates& rates = records[0].rates;
        const QString bySerial = "ORDER BY (SELECT SlNo FROM Employees WHERE ID = EmployeeID)";
        const auto charged = [](Currency wages, float rate) { return wages.To_Double() * rate / 100; };
        // Each row's contribution is rounded up, so a sum lies less than a rupee a row above its wages'
        // share.
        const auto expectSum = [&](Currency wages, const Amounts& contributions, int rows) {
            ASSERT_EQ(contributions.size(), 2U);
            EXPECT_GT(wages, 0);
            for (const auto& [contribution, rate] : {std::pair{contributions[0], rates.WorkerESI},
                                                     std::pair{contributions[1], rates.OwnerESI}}) {
                EXPECT_GE(contribution.To_Double(), charged(wages, rate) - 0.005);
                EXPECT_LT(contribution.To_Double(), charged(wages, rate) + rows);
            }
        };

        Figures sheet1(Printed(Prepare_Form6_1(Db(), choice, client)));
        for (const MonthlyRecord& record : records) {
            const Amounts line = sheet1.Next(3, Format_Date(record.WageDate, u"MMMM yyyy"));
            ASSERT_EQ(line.size(), 3U);
            // A month's line gathers one rounded contribution per insured worker, so that count is
            // the allowance for rounding.
            expectSum(line[0], {line[1], line[2]}, record.TotalESIWorkers);
        }

        Figures sheet2(Printed(Prepare_Form6_2(Db(), choice, client)));
        // Employees without a contribution are left out, and the rows come in serial order so that
        // the sheet can be read forwards. Here at most six months are added up, hence the
        // allowance of 6.
        for (const HalfYearlyWorkRow& row :
             halfYearlyWorkTable.Select(Db(), "WHERE TotalWESI > 0 " + bySerial)) {
            const Amounts line = sheet2.Next(3, employeeTable.By_ID(Db(), row.EmployeeID).Name);
            ASSERT_EQ(line.size(), 3U);
            expectSum(line[0], {line[1], line[2]}, 6);
        }

        Figures register7(Printed(Prepare_Form7(Db(), choice, client)));
        int checked = 0;
        for (const Form7WorkRow& row : form7WorkTable.Select(Db(), bySerial)) {
            // A month without a contribution would break the pattern of twelve figures after the
            // name, so only employees insured in all six months are compared.
            if (!std::ranges::all_of(row.months, [](const Form7Month& month) { return month.ESI > 0; }))
                continue;
            const Amounts months = register7.Next(12, employeeTable.By_ID(Db(), row.EmployeeID).Name);
            ASSERT_EQ(months.size(), 12U);
            // Figures come in pairs, wages and then contribution. One month is a single rounding,
            // so it must match exactly and needs no range.
            for (std::size_t month = 0; month < 12; month += 2)
                EXPECT_EQ(months[month + 1], Round_Up_Rupee(charged(months[month], rates.WorkerESI)));
            ++checked;
        }
        // Guards against the filter above skipping nearly everyone and the loop passing without
        // having compared anything.
        EXPECT_GT(checked, 3);
    }
}

TEST_F(PrintedReturnsTest, TheReturnsNameTheirWholePeriodInTheirHeadings)
{
    // The headings stand at the top of the first page.
    const QString sheet1 = Printed(Prepare_Form6_1(Db(), Months(6), Client(""))).mid(0, 8).join(u' ');
    // The first eight texts are joined because a heading may be printed in several pieces. This
    // sheet gives exact days, so the end must be the last day of September, while the card below
    // names months only.
    EXPECT_THAT(sheet1.toStdString(), testing::HasSubstr("period from 01/04/2024 to 30/09/2024"));
    const QString card = Printed(Prepare_Form3A_2(Db(), Months(12))).mid(0, 8).join(u' ');
    EXPECT_THAT(card.toStdString(), testing::HasSubstr("period from April - 2024 to March - 2025"));
}
