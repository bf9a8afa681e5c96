#include "core/Lookups.h"
#include "platform/values/NumberText.h"
#include "printing/OpenReport.h"
#include "reports/periodic/BetweenMonths.h"
#include "reports/periodic/FormU.h"
#include "reports/periodic/GeneralReports.h"
#include "reports/periodic/HalfYearlyReturns.h"
#include "reports/periodic/YearlyReturns.h"
#include "sample/SampleData.h"
#include "support/DataTest.h"

using testing::Contains;
using testing::Not;

class PrintedReturnsTest : public DataTest {
protected:
    PrintedReturnsTest() { Add_Sample_Year(session, 12); }

    static ReportChoice Months(int count, Category category = Category::All)
    {
        return {
            .firmID = 1, .period = Period::Of_Months(QDate(sampleYear, 4, 1), count), .category = category};
    }

    QStringList Printed(const ReportRequest& request)
    {
        const auto report = Open_Report(session, request);
        QStringList texts;
        for (int page = 0; page < report->Page_Count(); ++page)
            texts += report->Texts(page);
        return texts;
    }
};

TEST_F(PrintedReturnsTest, TotalsEqualTheSumsOfTheSavedMonths)
{
    const struct {
        ReportRequest (*prepare)(Database&, const ReportChoice&);
        int months;
        QStringList columns;
    } returns[]{
        {Prepare_Year_Form12A, 12, {"PF", "OAccNo1", "OAccNo10"}},
        {Prepare_Form6A_1, 12, {"NetSalary", "PF", "OAccNo1", "OAccNo10"}},
        {Prepare_Form6A_2, 12, {"PF + OAccNo1", "OAccNo10"}},
        {Prepare_Form_U, 12, {"NetSalary"}},
        {Prepare_Form6_1, 6, {"ESI", "OESI", "ESI + OESI"}},
        {Prepare_Form6_2, 6, {"NetSalary", "ESI", "OESI"}},
        {Prepare_Form7, 6, {"NetSalary", "ESI", "OESI", "ESI + OESI"}},
    };
    for (const auto& [prepare, months, columns] : returns) {
        const ReportChoice choice = Months(months);
        const ReportRequest request = prepare(Db(), choice);
        const QStringList texts = Printed(request);
        for (const QString& column : columns) {
            SCOPED_TRACE((request.templateName + ": " + column).toStdString());
            const auto sum = Get_Name_Or_Value<Currency>(Db(), "SUM(" + column + ")", "WagesRegister",
                                                         ReportChoice::condition, choice.Values());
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
    Db().Execute("UPDATE WagesRegister SET IsShowinWagesRegister = (WageDate <> ?)",
                 {QDate(sampleYear, 5, 1)});
    const QStringList texts = Printed(Prepare_Period_SalarySlip(Months(4), 1));
    EXPECT_EQ(texts.filter(employeeTable.By_ID(Db(), 1).Name, Qt::CaseInsensitive).size(), 3);
}

TEST_F(PrintedReturnsTest, TheWorkingEmployeesAreThoseWhoNeitherLeftNorWereTransferred)
{
    Db().Execute("UPDATE Employees SET IsTransfered = (ID = 1), DOR = CASE ID WHEN 2 THEN DOJ END");
    EXPECT_THAT(Printed(Prepare_Working_Employees(Db(), 1)), Contains("Number of employees: 10"));
}

TEST_F(PrintedReturnsTest, ARegisterWithoutRowsStillNamesTheEmployer)
{
    Db().Execute("UPDATE WagesRegister SET InsuranceApplicable = 0");
    const auto code = Get_Name_Or_Value<QString>(Db(), "EmployerCodeNo_ESI", "FirmDetails", "ID = 1");
    EXPECT_THAT(Printed(Prepare_Form7(Db(), Months(6, Category::ESI))), Contains(code));
}
