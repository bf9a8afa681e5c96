/*
 * Checks the periodic returns at two levels: the formulas and work tables that the Prepare
 * functions produce, and the chooser forms that start them. Pay and Save_Month store wage rows and
 * monthly records, Months describes the period and category, and Formula reads a named value out
 * of the finished request. Some preparations also fill a shared work table, which the tests read
 * straight afterwards, before another preparation can refill it. The form tests follow which
 * buttons are enabled, which prompts appear and where the focus goes.
 */
#include "database/tables/Wages.h"
#include "database/tables/WorkTables.h"
#include "reports/periodic/BetweenMonths.h"
#include "reports/periodic/FormU.h"
#include "reports/periodic/HalfYearlyReturns.h"
#include "reports/periodic/QuarterlyTDS.h"
#include "reports/periodic/YearlyReturns.h"
#include "reports/periodic/screens/frmReport_Between_Months.h"
#include "reports/periodic/screens/frmReport_General.h"
#include "reports/periodic/screens/frmReport_Quarterly.h"
#include "reports/periodic/screens/frmReport_Year.h"
#include "support/PrintedTexts.h"
#include "support/ScreenTest.h"

namespace {

// T must be the type the formula really holds, since std::get throws on another one. An unknown
// name throws as well, so a misspelt formula fails the test instead of yielding a default.
template <class T>
T Formula(const ReportRequest& request, const QString& name)
{
    for (const auto& [formula, value] : request.formulas) {
        if (formula == name)
            return std::get<T>(value);
    }
    throw std::runtime_error("No such formula: " + name.toStdString());
}

} // namespace

class PeriodicReportsTest : public ScreenTest {
protected:
    ReportChoice Months(QDate from, int count, Category category = Category::All) const
    {
        return {.firmID = firm, .period = Period::Of_Months(from, count), .category = category};
    }

    /// A month of 30 days, on 26 of which the firm worked.
    void Pay(int employeeID, QDate month, float daysPaid = 30, bool insured = true, float hours = 8)
    {
        wagesRegisterTable.Insert(Db(), {.WageDate = month,
                                         .WorkingDays_Actual = 26,
                                         .WorkingHoursPerDay_Men = hours,
                                         .WorkingHoursPerDay_Women = 7,
                                         .FirmID = firm,
                                         .EmployeeID = employeeID,
                                         .TotalDays = 30,
                                         .WorkingDays = daysPaid,
                                         .NetSalary = 1000,
                                         .ESI = insured ? 18 : 0,
                                         .OESI = insured ? 48 : 0,
                                         .InsuranceApplicable = insured});
    }

    // Rates left out stay at the defaults of ContributionRates, which suits tests that only need
    // the 26 working days.
    void Save_Month(int firmID, QDate month, ContributionRates rates = {})
    {
        monthlyRecordTable.Insert(
            Db(), {.WageDate = month, .FirmID = firmID, .WorkingDays_Actual = 26, .rates = rates});
    }

    static bool Is_Enabled(QWidget& form, const QString& name) { return Find(form, name).isEnabled(); }

    const QDate april{2024, 4, 1};
    const QDate october{2024, 10, 1};
    // Members are initialised in the order of their declaration, so this firm is added before
    // ASHOKA MILLS. The yearly form shows it first, and the refusal test below relies on its
    // having no wages.
    const int otherFirm = Add_Firm("ZENITH TRADERS");
    const int firm = Add_Firm("ASHOKA MILLS");
    const int ravi = Add_Employee({.Name = "RAVI", .Sex = "male", .DOJ = QDate(2020, 1, 1)});
};

TEST_F(PeriodicReportsTest, FormUCountsHeadsAtThePeriodsEdgesAndWeighsEachMonthByItsHours)
{
    // The joiner and the first-day leaver both sit on the opening date, and only one of them is
    // counted there: with RAVI and the last-day leaver that makes 3. At the end RAVI and the
    // joiner remain, because someone leaving on 31 March no longer counts.
    const int joiner = Add_Employee({.Name = "JOINER", .Sex = "Female", .DOJ = april});
    Add_Employee({.Name = "LEFT FIRST DAY", .DOJ = QDate(2020, 1, 1), .DOR = april});
    // No sex is given here, so this employee's 26 days appear in neither the men's nor the women's
    // figures, though the salary does count.
    const int unstated =
        Add_Employee({.Name = "LEFT LAST DAY", .DOJ = QDate(2020, 1, 1), .DOR = QDate(2025, 3, 31)});
    Pay(ravi, april, 28.5);
    Pay(ravi, october, 30, true, 9);
    // One month past the period, so this row must add nothing: the salary total is 4 x 1000, not 5
    // x 1000.
    Pay(ravi, april.addYears(1));
    Pay(joiner, april, 29.5);
    Pay(unstated, april);
    Save_Month(firm, april);
    Save_Month(otherFirm, april);

    const ReportRequest formU = Prepare_Form_U(Db(), Months(april, 12));
    EXPECT_EQ(Formula<QString>(formU, "Report_Ending_Year"), "31-03-2025");
    // Days worked are the firm's 26 less the days not paid. RAVI has 26 - 1.5 = 24.5 in April and
    // 26 in October, and 50.5 becomes 50. His hours are 24.5 x 8 + 26 x 9 = 430. The joiner has
    // 25.5 days, which become 26, and 25.5 x 7 = 178.5 hours, which become 178. Halves therefore
    // go to the even number, and hours are worked out from the unrounded days.
    const std::pair<const char*, int> figures[]{{"Count_Employees_At_The_Beginning", 3},
                                                {"Count_Employees_At_The_End", 2},
                                                {"TotalWorkingDays_Year", 26},
                                                {"WorkedDays_Men", 50},
                                                {"WorkedDays_Women", 26},
                                                {"WorkedHours_Men", 430},
                                                {"WorkedHours_Women", 178},
                                                {"TotalSalary", 4000}};
    for (const auto& [name, expected] : figures)
        EXPECT_EQ(Formula<Currency>(formU, name), expected) << name;
}

TEST_F(PeriodicReportsTest, EachCategoryClauseTakesItsOwnMembers)
{
    const std::tuple<const char*, bool, bool> people[]{{"ESIONLY", true, false},
                                                       {"PFONLY", false, true},
                                                       {"BOTHSCHEMES", true, true},
                                                       {"NEITHER", false, false}};
    for (const auto& [name, esi, pf] : people) {
        const int id = Add_Employee({.Name = name, .InsuranceApplicable = esi, .PFApplicable = pf});
        // Flags and amounts agree in these rows, so a difference between the three selections
        // comes from how they choose and not from the data.
        wagesRegisterTable.Insert(Db(), {.WageDate = april,
                                         .FirmID = firm,
                                         .EmployeeID = id,
                                         .ESI = esi ? 18 : 0,
                                         .PF = pf ? 120 : 0,
                                         .InsuranceApplicable = esi,
                                         .PFApplicable = pf});
    }
    // Reduces a page or a query result to the known names found in it, in the order of people.
    // Headings, repeats and print order drop out, and one string comparison shows both missing and
    // surplus names. A name counts only when it is a whole text of its own.
    const auto listed = [&](const auto& texts) {
        QStringList names;
        for (const auto& [name, esi, pf] : people) {
            if (std::ranges::find(texts, name) != texts.end())
                names << name;
        }
        return names.join(u' ');
    };
    const auto printed = [&](const ReportRequest& request) {
        return listed(Printed_Texts(session, request));
    };
    const QString all = "ESIONLY PFONLY BOTHSCHEMES NEITHER";
    // The flags saved with the wage row; the employee's present flags; the amounts deducted.
    const struct {
        // ESI and PF mean that scheme alone: BOTHSCHEMES is in neither list. In the last case the
        // selection by amounts does not narrow anything, so Form3A_2 prints all four people.
        Category category;
        QString byFilter, byForm3A1, byForm3A2;
    } cases[]{
        {Category::All, all, all, all},
        {Category::ESI, "ESIONLY", "ESIONLY", "ESIONLY"},
        {Category::PF, "PFONLY", "PFONLY", "PFONLY"},
        {Category::ESIAndPF, "BOTHSCHEMES", "BOTHSCHEMES", "BOTHSCHEMES"},
        {Category::NoESIOrPF, "NEITHER", "NEITHER", all},
    };
    for (const auto& [category, byFilter, byForm3A1, byForm3A2] : cases) {
        SCOPED_TRACE(static_cast<int>(category));
        // The filter is appended to a complete condition, so it has to be either empty or a
        // further AND clause; 1 = 1 gives it something to follow.
        EXPECT_EQ(listed(Db().Values<QString>(
                      "SELECT (SELECT Name FROM Employees E WHERE E.ID = EmployeeID) FROM WagesRegister "
                      "WHERE 1 = 1" +
                      Get_Category_Filter(category))),
                  byFilter);
        EXPECT_EQ(printed(Prepare_Form3A_1(Db(), Months(april, 12, category))), byForm3A1);
        EXPECT_EQ(printed(Prepare_Form3A_2(Db(), Months(april, 12, category))), byForm3A2);
    }
}

TEST_F(PeriodicReportsTest, RatesComeFromTheFirmsOwnMonths)
{
    // With no month saved at all the rate is 0, and the formula is still present.
    EXPECT_EQ(Formula<Currency>(Prepare_Form3A_1(Db(), Months(april, 12)), "StatutoryRate"), 0);
    Save_Month(otherFirm, april, {.StatutoryRate = 12, .WorkerESI = 1});
    Save_Month(otherFirm, october, {.WorkerESI = 2});
    // November is saved before October so that the rate must be picked by date: the earliest month
    // of the firm within the period gives 8.5, where insertion order would give 10.
    Save_Month(firm, october.addMonths(1), {.StatutoryRate = 10});
    Save_Month(firm, october, {.OwnerESI = 3.25F, .StatutoryRate = 8.5, .WorkerESI = 3});

    EXPECT_EQ(Formula<Currency>(Prepare_Form3A_1(Db(), Months(april, 12)), "StatutoryRate").To_Double(), 8.5);
    // Form 6A shows the same 8.5 as a whole number, with the half going to the even 8.
    EXPECT_EQ(Formula<Currency>(Prepare_Form6A_1(Db(), Months(april, 12)), "StatutoryRate"), 8);
    const ReportRequest form7 = Prepare_Form7(Db(), Months(october, 6), Client(""));
    EXPECT_EQ(Formula<Currency>(form7, "WorkerESI"), 3);
    EXPECT_EQ(Formula<Currency>(form7, "OwnerESI"), 3.25_rs);
    // April to September holds no month of this firm. The expected 1 is the rate in the other
    // firm's April record.
    EXPECT_EQ(Formula<Currency>(Prepare_Form7(Db(), Months(april, 6), Client("")), "WorkerESI"), 1);
}

TEST_F(PeriodicReportsTest, Form6SumsTheMonthsOfTheCategoryWhileForm7ShowsAllOfThem)
{
    // October and March are insured and December is not. Form 6 adds up the insured pair only:
    // 29.5 + 30 = 59.5 days, 2 x 1000 wages and 2 x 48 = 96 employer's contribution.
    Pay(ravi, october, 29.5);
    Pay(ravi, QDate(2024, 12, 1), 20, false);
    Pay(ravi, QDate(2025, 3, 1));
    Pay(Add_Employee({.Name = "UNINSURED"}), october, 30, false);
    const ReportChoice choice = Months(october, 6, Category::ESI);

    EXPECT_EQ(Formula<QString>(Prepare_Form6_2(Db(), choice, Client("")), "ResignedToYear"), "2025");
    const auto totals = halfYearlyWorkTable.Select(Db());
    ASSERT_EQ(totals.size(), 1U);
    EXPECT_EQ(totals[0].TotalWorkingDays, 59.5);
    EXPECT_EQ(totals[0].TotalNetSalary, Currency(2000));
    EXPECT_EQ(totals[0].TotalESIWages, Currency(2000));
    EXPECT_EQ(totals[0].TotalOESI, Currency(96));

    EXPECT_EQ(Formula<QString>(Prepare_Form7(Db(), choice, Client("")), "Month6"), "MARCH");
    const auto register7 = form7WorkTable.Select(Db());
    ASSERT_EQ(register7.size(), 1U);
    const auto& months = register7[0].months;
    // The array counts from the first month of the period: 0 is October, 1 the unpaid November, 2
    // December and 5 March. A month without a wage row stays empty instead of holding zeros.
    EXPECT_FALSE(months[1].Month || months[1].NS);
    EXPECT_EQ(months[2].WD, 20);
    EXPECT_EQ(months[2].EW, Currency(0)); // Not insured that month.
    EXPECT_EQ(months[5].EW, Currency(1000));
    EXPECT_EQ(months[5].Month, "March");
    EXPECT_EQ(months[5].ESI, Currency(18));
}

TEST_F(PeriodicReportsTest, TheQuarterListsUnpaidMonthsAndTheEmployeesStatementDoesNot)
{
    const QDate january(2025, 1, 1);
    Pay(ravi, january.addMonths(1));
    // January to March is the fourth quarter because the year runs from April, which also makes
    // the title 2024-2025.
    EXPECT_EQ(Formula<QString>(Prepare_Quarterly_TDS(Db(), Months(january, 3), 0), "SubTitle"),
              "ETDS Details 2024-2025 (4th Quarterly)");
    // One employee over three months gives three rows, although only February was paid.
    EXPECT_EQ(halfYearlyWorkTable.Select(Db()).size(), 3U);

    EXPECT_EQ(Formula<QString>(Prepare_Period_TDS(Db(), Months(april, 12), ravi), "SubTitle"),
              "TDS Details b/w April-2024 and March-2025");
    // A single row also shows that the quarter's three were cleared out before this statement was
    // filled.
    EXPECT_EQ(halfYearlyWorkTable.Select(Db()).size(), 1U);
}

TEST_F(PeriodicReportsTest, ARefusedYearlyReturnWaitsForANewChoice)
{
    Save_Month(firm, april);
    Pay(ravi, april);
    auto& form = Open<frmReport_Year>();
    EXPECT_EQ(Text_Of(form, "dtpReportDate"), "15/07/2024");
    // The end of the period is derived as twelve months from the start. With no year chosen yet
    // only its month is known, so the joined texts read "January", and the buttons wait until
    // choosing 2024 completes it to January 2025.
    Select(form, "cmbFromMonth", "February");
    EXPECT_EQ(Text_Of(form, "cmbToMonth") + Text_Of(form, "cmbToYear"), "January");
    EXPECT_FALSE(Is_Enabled(form, "cmdLetter"));
    Select(form, "cmbFromYear", "2024");
    EXPECT_EQ(Text_Of(form, "cmbToYear"), "2025");

    for (const char* button : {"cmdForm12A", "cmdForm_U"}) { // The firm shown first has no wages.
        prompts.Expect("Wages Register is not Entered");
        Click(form, button);
    }
    // The refusal switches off the Form 12A button but leaves the Form U button usable. Selecting
    // a year again, even the same one, brings the first back.
    EXPECT_FALSE(Is_Enabled(form, "cmdForm12A"));
    EXPECT_TRUE(Is_Enabled(form, "cmdForm_U"));
    Select(form, "cmbFromYear", "2024");
    EXPECT_TRUE(Is_Enabled(form, "cmdForm12A"));
}

TEST_F(PeriodicReportsTest, AFailedFillOpensNoReportAndClosingEmptiesTheWorkTable)
{
    Save_Month(firm, april);
    Pay(ravi, april);
    // A leftover row of another firm serves as a marker: it is still the only row after the failed
    // fill, so the emptying that goes before a fill must be undone with it. Closing the form then
    // removes it, whichever firm it belongs to.
    halfYearlyWorkTable.Insert(Db(), {.FirmID = otherFirm});
    auto& form = Open<frmReport_Quarterly>();
    Select(form, "cmbFirmName", "ASHOKA MILLS");
    Select(form, "cmbFromYear", "2024");
    Select(form, "cmbFromMonth", "April");
    Fail_On("Reports_HalfYearly");
    prompts.Expect("Report: Quarterly: Error in Database_Update()...");
    Click(form, "cmdTDS");
    // The one open window is the chooser itself; a report would have been a second.
    EXPECT_EQ(workspace.Forms().size(), 1U);
    EXPECT_TRUE(Is_Enabled(form, "cmdTDS"));
    EXPECT_EQ(halfYearlyWorkTable.Select(Db()).size(), 1U);

    Click(form, "cmdClose");
    EXPECT_THAT(halfYearlyWorkTable.Select(Db()), IsEmpty());
}

TEST_F(PeriodicReportsTest, BetweenMonthsOffersOnlyTheChosenFirmsEmployees)
{
    // A transferred employee is hidden until the box for resigned ones is ticked. ANAND then moves
    // ahead of RAVI and becomes the one shown.
    Add_Employee({.Name = "ANAND", .IsTransfered = true});
    auto& form = Open<frmReport_Between_Months>();
    Select(form, "cmbFirmName", "ZENITH TRADERS");
    EXPECT_FALSE(Is_Enabled(form, "cmdSalarySlip"));
    Select(form, "cmbFirmName", "ASHOKA MILLS");
    EXPECT_EQ(Text_Of(form, "cmbEmployee"), "RAVI");
    Click(form, "chkIncludeResignedEmployees");
    EXPECT_EQ(Text_Of(form, "cmbEmployee"), "ANAND");

    Select(form, "cmbFromMonth", "April");
    prompts.Expect("Select Year From.");
    Click(form, "cmdTDS_Format");
    // After naming the missing year the form puts the focus on the box that needs it.
    EXPECT_EQ(Focused(form), "cmbFromYear");
}

TEST_F(PeriodicReportsTest, AnEmployeesPapersNeedAnEmployee)
{
    auto& form = Open<frmReport_General>();
    EXPECT_FALSE(Is_Enabled(form, "cmdForm10_4"));
    EXPECT_TRUE(Is_Enabled(form, "cmdDetails"));
    Select(form, "cmbEmployeeName", "RAVI");
    Click(form, "cmdForm10_4");
    // The chooser stays open beside the report, which makes two windows.
    EXPECT_EQ(workspace.Forms().size(), 2U);
}

TEST_F(PeriodicReportsTest, EnterWalksTheChooserAndSkipsTheDerivedMonth)
{
    auto& form = Open<frmReport_Year>();
    Find(form, "cmbFirmName").setFocus();
    // From cmbFromYear the focus jumps to cmbCategory, passing over the end of the period, which
    // the form fills in by itself.
    for (const char* next : {"txtRefNo", "dtpReportDate", "cmbFromMonth", "cmbFromYear", "cmbCategory"}) {
        Press(form, Qt::Key_Return);
        EXPECT_EQ(Focused(form), next);
    }
}
