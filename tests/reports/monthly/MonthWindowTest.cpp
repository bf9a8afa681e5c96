/*
 * Drives the monthly report window as a user would: it sets the boxes, presses a button and reads
 * what the viewer shows. A press collects the page texts and gives back the template's name, or an
 * empty string when no viewer opened; the lists of people are filtered out of those texts.
 * Questions and messages are queued in prompts before the press that raises them, and opened
 * exports are counted in the launcher. The fixture saves a record for the month but no people, so
 * a test that needs them adds them before it presses.
 */
#include "MonthFixture.h"
#include "database/tables/Advances.h"
#include "database/tables/Commissions.h"
#include "database/tables/MonthInputs.h"
#include "database/tables/Rates.h"
#include "platform/report/Report.h"
#include "printing/screens/frmReport.h"
#include "reports/monthly/screens/frmReport_Month.h"
#include "wages/NewRegister.h"
#include "wages/SavedMonth.h"

namespace {

class MonthWindow : public MonthFixture {
protected:
    // The month has a record from the start, so an empty month in these tests is one without
    // wages.
    MonthWindow() { Put_Record(); }

    /// Presses a report button, and returns the template that the viewer then shows.
    QString Press_Button(const QString& button)
    {
        // Cleared first, so that a refused press does not leave the texts of the report before it.
        texts.clear();
        Click(Window(), button);
        auto* viewer = workspace.Find<frmReport>();
        // There is no viewer when the button was refused or exported instead. The null string
        // returned here compares equal to "".
        if (!viewer)
            return {};
        const Report& report = viewer->Shown_Report();
        for (int page = 0; page < report.Page_Count(); ++page)
            texts << report.Texts(page);
        // The report is only a reference got from the viewer, so its name is kept before the
        // viewer closes.
        const QString name = report.Name();
        // Closed and settled here, so that the next press cannot mistake this viewer for its own.
        viewer->Close_Now();
        Settle();
        return name;
    }

    /// Which of the four people the button's report names.
    QString Listed_By(const QString& button)
    {
        Press_Button(button);
        // The anchors take a text only if it is the bare name. The names stay in page order, so
        // the expected strings check the sorting too, and a name printed twice would show twice.
        return texts.filter(QRegularExpression("^(BOTH|INSURED|FUNDED|NEITHER)$")).join(u' ');
    }

    // The four differ in what the reports select by. INSURED is off the wages register, FUNDED is
    // off the bank statement, NEITHER joins and leaves on 30 June, and BOTH alone has a
    // department.
    void Add_People()
    {
        Add_Paid({.Name = "BOTH",
                  .InsuranceApplicable = true,
                  .PFApplicable = true,
                  .IsShowinWagesRegister = true,
                  .Department = "Men's Wear"},
                 {.ESI = 10, .PF = 20, .OESI = 40});
        Add_Paid({.Name = "INSURED", .InsuranceApplicable = true}, {.LIC = 50});
        Add_Paid({.Name = "FUNDED",
                  .IsDontShowInBankStatement = true,
                  .PFApplicable = true,
                  .IsShowinWagesRegister = true},
                 {.PF = 20, .OAccNo10 = 9});
        Add_Paid(
            {.Name = "NEITHER", .DOJ = {2024, 6, 30}, .IsShowinWagesRegister = true, .DOR = {2024, 6, 30}});
    }

    frmReport_Month& Window() { return Open<frmReport_Month>(); }

    QStringList texts;
};

// With the clock in July 2024 the window proposes June. In January it proposes nothing, and the
// button stays disabled until both a month and a year are chosen.
TEST_F(MonthWindow, ProposesLastMonthButNoneInJanuary)
{
    Add_People();
    EXPECT_EQ(Text_Of(Window(), "cmbMonth") + Text_Of(Window(), "cmbYear"), "June2024");
    // The four people and the entry [None].
    EXPECT_EQ(Find<QComboBox>(Window(), "cmbEmployee").count(), 5);
    Window().Close_Now();
    Settle();

    clock.now.setDate({2025, 1, 10});
    Select(Window(), "cmbMonth", "May");
    EXPECT_FALSE(Find(Window(), "cmdForm5").isEnabled());
    Select(Window(), "cmbYear", "2024");
    EXPECT_TRUE(Find(Window(), "cmdForm5").isEnabled());
    EXPECT_EQ(Text_Of(Window(), "cmbEmployee"), "[None]");
    Window().Close_Now();
    Settle();
    // Opened again in January, the window is blank once more: the May chosen before is not kept.
    EXPECT_EQ(Text_Of(Window(), "cmbMonth"), "");
}

// The first seven buttons refuse a month without wages and open no viewer. The other six open
// their report, which shows at least the firm's name.
TEST_F(MonthWindow, AnEmptyMonthIsRefusedOrPrintsItsHeadings)
{
    for (const char* button :
         {"cmdWagesRegister", "cmdSalaryRegister", "cmdSalaryDetails", "cmdBankStatement_Salary",
          "cmdBankStatement_Bonus", "cmdForm12A", "cmdChallanNos"}) {
        prompts.Expect("No Records.");
        EXPECT_EQ(Press_Button(button), "") << button;
    }
    for (const char* button : {"cmdLIC_Statement", "cmdPFRemittance", "cmdEmployersContribution",
                               "cmdESI_ReturnLetter", "cmdProfTax", "cmdESI_Statement"}) {
        Press_Button(button);
        EXPECT_TRUE(texts.contains("D'SOUZA & SONS")) << button;
    }
}

TEST_F(MonthWindow, EachReportListsItsOwnPeople)
{
    Add_People();
    EXPECT_EQ(Listed_By("cmdWagesRegister"), "BOTH FUNDED NEITHER");
    // The order changes here: the two without a department come before BOTH, who has one.
    EXPECT_EQ(Listed_By("cmdSalaryDetails"), "FUNDED NEITHER BOTH");
    EXPECT_EQ(Listed_By("cmdSalaryRegister"), "BOTH INSURED FUNDED NEITHER");
    EXPECT_EQ(Listed_By("cmdBankStatement_Salary"), "BOTH INSURED NEITHER");
    EXPECT_EQ(Listed_By("cmdEmployersContribution"), "BOTH FUNDED");

    Select(Window(), "cmbEmployee", "FUNDED");
    prompts.Answer_Yes("Print Salary Slip?");
    EXPECT_EQ(Listed_By("cmdSalarySlip"), "FUNDED");

    // Nothing sets the employee back from FUNDED, yet the lists below name others: there the
    // category and department decide, or the report's own rule.
    Select(Window(), "cmbCategory", "NO ESI OR PF");
    EXPECT_EQ(Listed_By("cmdESI_ReturnLetter"), "NEITHER");
    Select(Window(), "cmbCategory", "PF");
    EXPECT_EQ(Listed_By("cmdSalaryRegister"), "BOTH FUNDED");
    // The employee's department is Men's Wear, so the match has to ignore case and cope with the
    // apostrophe.
    Select(Window(), "cmbDepartment", "MEN'S WEAR");
    EXPECT_EQ(Listed_By("cmdSalaryRegister"), "BOTH");
    // These three follow their own rule whatever the boxes say. With PF and MEN'S WEAR still
    // chosen, the fund's list also names FUNDED, the ESI list INSURED, and the LIC list the one
    // person with a LIC amount, 50.
    EXPECT_EQ(Listed_By("cmdPFRemittance"), "BOTH FUNDED");
    EXPECT_EQ(Listed_By("cmdESI_Statement"), "BOTH INSURED");
    EXPECT_EQ(Listed_By("cmdLIC_Statement"), "INSURED");
}

// BOTH belongs to the two schemes. Under the category ESI he is listed in the register and the
// bonus statement, while the challan finds no records although 10 was deducted from him for ESI.
TEST_F(MonthWindow, MembersOfBothSchemesAreEnoughForAListButNotForTheFundsForms)
{
    Add_People();
    // Employee 1 is BOTH, the first whom Add_People inserts.
    bonusDetailTable.Insert(
        Db(), {.FirmID = choice.firmID, .EntryDate = choice.month, .EmployeeID = 1, .Amount = 70});
    Select(Window(), "cmbCategory", "ESI");
    EXPECT_EQ(Listed_By("cmdWagesRegister"), "BOTH");
    EXPECT_EQ(Listed_By("cmdBankStatement_Bonus"), "BOTH");
    prompts.Expect("No Records.");
    EXPECT_EQ(Press_Button("cmdChallanNos"), "");
}

// The wages are computed here rather than inserted, so the form shows the tax that the calculation
// charged. The third person is absent on all 30 days of June and pays none; the other two pay 208
// each, 416 together. Ten days of absence do not take the second out of the band.
TEST_F(MonthWindow, Form5ACountsThoseWhoPaidTheTax)
{
    profTaxTable.Insert(Db(), {.ID = 1, .EntryDate = {2024, 4, 1}, .Salary15000 = 208});
    for (const float absentDays : {0.0F, 10.0F, 30.0F}) {
        const int id =
            Add_Employee({.BasicPay = 12'000, .GrossSalary = 15'000, .IsProfessionalTaxApplicable = true});
        leaveDaysTable.Insert(Db(), {id, choice.firmID, absentDays, 0, choice.month});
    }
    // The leave days have to be stored before the month is loaded, and the month saved before the
    // form is printed from it.
    const WageMonth month = Load_Wage_Month(session, choice.firmID, choice.month);
    Save_Month(Db(), month, Create_New_Register(Db(), month), {});

    Press_Button("cmdProfTax");
    const auto band = texts.indexOf("Rs. 15,000 and above");
    // A missing heading gives -1, and mid(0, 3) would then compare the first texts of the page
    // instead.
    ASSERT_GE(band, 0);
    EXPECT_EQ(texts.mid(band + 1, 3), QStringList({"2", "208.00", "416.00"}));
}

// NEITHER is the one person with dates in June, but at first no member of the fund: Form 5 opens
// without naming him and Form 10 is refused. Once everybody is a member both forms name him, and
// still leave out the others, who have no such dates.
TEST_F(MonthWindow, Form5OpensForAnyJoinerAndForm10OnlyForALeavingMember)
{
    Add_People();
    EXPECT_EQ(Press_Button("cmdForm5"), "MonthForm5.Rpt");
    EXPECT_FALSE(texts.contains("NEITHER"));
    prompts.Expect("No Records");
    EXPECT_EQ(Press_Button("cmdForm10"), "");

    Db().Execute("UPDATE Employees SET PFApplicable = 1");
    EXPECT_EQ(Listed_By("cmdForm5"), "NEITHER");
    EXPECT_EQ(Listed_By("cmdForm10"), "NEITHER");
}

TEST_F(MonthWindow, ClientsGetTheirOwnLayoutsAndExports)
{
    // The last field counts the files opened once the question has been answered both ways: 1
    // where No exports, 0 where No ends the matter.
    struct Case {
        const char* client;
        const char* button;
        const char* question;
        const char* printed;
        int exports;
    };
    const char* const printOrExport = "Yes: Print\nNo: Excel Export";
    Add_People();
    // The firm's bonus entry has no amount for any employee, and the bonus statements below open
    // on that alone.
    bonusTable.Insert(Db(), {.FirmID = choice.firmID, .EntryDate = choice.month});
    for (const Case& c : {
             Case{"q.t.lareno", "cmdWagesRegister", "Click YES for Print...",
                  "MonthWagesRegister_QTLareno.Rpt", 1},
             Case{"Halverin", "cmdSalarySlip", "Print Salary Slip?", "SalarySlip_ZHQ_A5.Rpt", 0},
             Case{"MOSSGARD", "cmdBankStatement_Salary", printOrExport, "BankStatement.Rpt", 1},
             Case{"MOSSGARD", "cmdBankStatement_Bonus", printOrExport, "BankStatement_Bonus.Rpt", 1},
             Case{"CORVELLIS", "cmdBankStatement_Salary", printOrExport, "BankStatement_MDLAX.Rpt", 1},
         }) {
        SCOPED_TRACE(c.printed);
        session.gsClientName = c.client;
        // Emptied for each case, so that the count is that of this client alone. It covers both
        // presses, so an export after Yes would be noticed too.
        launcher.opened.clear();
        prompts.Answer_Yes(c.question);
        EXPECT_EQ(Press_Button(c.button), c.printed);
        prompts.Answer_No(c.question);
        EXPECT_EQ(Press_Button(c.button), "");
        EXPECT_EQ(launcher.opened.size(), c.exports);
    }
    // The last client of the loop is still set. His salary statement asks a question first, but
    // his bonus statement opens at once.
    EXPECT_EQ(Press_Button("cmdBankStatement_Bonus"), "BankStatement_Bonus.Rpt");
}

// The texts come from all pages, so "Page 1 of 1" proves that the lines with the three discounts
// did not run over to a second one. The matcher ignores the order of the texts.
TEST_F(MonthWindow, AnAgentsA5SlipHoldsAllHisCommissionLinesOnOnePage)
{
    const int agent = Add_Paid({.Name = "AGENT"}, {.NetPay = 4321});
    bagSaleCommissionTable.Insert(Db(), {.FirmID = choice.firmID,
                                         .EntryDate = choice.month,
                                         .EmployeeID = agent,
                                         .NetSales_Kgs = 12.5,
                                         .DiscountSale_Amount_1 = 1,
                                         .DiscountSale_Amount_2 = 2,
                                         .DiscountSale_Amount_3 = 3});
    session.gsClientName = "HALVERIN";
    prompts.Answer_Yes("Print Salary Slip?");
    Press_Button("cmdSalarySlip");
    EXPECT_THAT(texts, testing::IsSupersetOf({"12.500", "Total Commission", "4321.00", "Page 1 of 1"}));
}

// A fill that fails must stop the press: the challan opens no viewer, and the bonus export, chosen
// by answering No, gives the launcher nothing to open.
TEST_F(MonthWindow, NothingIsPrintedOrExportedAfterAFailedFill)
{
    Add_People();
    Fail_On("Report_Challan");
    prompts.Expect("Report: Month: Error in Update_Challan_Details()....");
    EXPECT_EQ(Press_Button("cmdChallanNos"), "");

    session.gsClientName = "HALVERIN";
    // Dropped after the people are added, so that only the reading of the bonus rows fails.
    Db().Execute("DROP TABLE BonusRegister_Details");
    prompts.Answer_No("Yes: Print...");
    prompts.Expect("Report: Month: Error in Fill_BankStatement_Bonus_Details()....");
    Press_Button("cmdBankStatement_Bonus");
    EXPECT_THAT(launcher.opened, IsEmpty());
}

} // namespace
