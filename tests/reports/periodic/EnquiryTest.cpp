/*
 * Drives the two enquiry forms, one for an employee's wages and one for a firm's contributions,
 * against three saved months and checks the lists and totals they show. The fixture stores the
 * rows first, so a form opened afterwards finds data at once. Tests then press buttons, narrow the
 * months through Show or pick an employee in the modal list, and read the labels back. Prompts are
 * announced before the click that raises them.
 */
#include "reports/periodic/screens/frmEmployeeWageInfo.h"
#include "reports/periodic/screens/frmEmployerContributionInfo.h"
#include "support/ScreenTest.h"

class EnquiryTest : public ScreenTest {
protected:
    EnquiryTest()
    {
        // January is stored first on purpose: the forms must sort by date, since insertion order
        // would put it ahead of November and December.
        for (const QDate month : {QDate(2025, 1, 1), QDate(2024, 11, 1), QDate(2024, 12, 1)}) {
            wagesRegisterTable.Insert(Db(), {.WageDate = month,
                                             .FirmID = firm,
                                             .EmployeeID = ravi,
                                             .NetSalary = 5000.5_rs,
                                             .ESI = 37.505_rs});
            // Rows for another employee here, and for another firm below, must stay out of the
            // totals: 3 x 10 workers gives 30, without the 99s.
            wagesRegisterTable.Insert(Db(), {.WageDate = month, .FirmID = firm, .EmployeeID = ravi + 1});
            monthlyRecordTable.Insert(
                Db(), {.WageDate = month, .FirmID = firm, .TotalWorkers = 10, .TotalAccNo10 = 416.5_rs});
            monthlyRecordTable.Insert(Db(), {.WageDate = month, .FirmID = firm + 1, .TotalWorkers = 99});
        }
    }

    // Takes "December 2024" style texts: the part before the space goes to the month box, the rest
    // to the year box.
    static void Show(QWidget& form, const QString& from, const QString& to)
    {
        Select(form, "cmbFromMonth", from.section(u' ', 0, 0));
        Select(form, "cmbFromYear", from.section(u' ', 1));
        Select(form, "cmbToMonth", to.section(u' ', 0, 0));
        Select(form, "cmbToYear", to.section(u' ', 1));
        Click(form, "cmdShow");
    }

    void Pick_First_Employee(QWidget& form)
    {
        // The handler has to be in place before cmdList is clicked, because the modal list is
        // worked while that click is still running.
        prompts.Expect_Modal("frmList", [](QWidget& list) {
            Click_Cell(list, "lvwWorkers", 0, 1);
            Click(list, "cmdSelect");
        });
        Click(form, "cmdList");
    }

    const int firm = Add_Firm("RAO & SONS");
    const int ravi = Add_Employee({.Name = "RAVI"});
};

TEST_F(EnquiryTest, ListsThePickedEmployeesMonthsAndAddsUpWhatIsShown)
{
    auto& form = Open<frmEmployeeWageInfo>();
    EXPECT_EQ(Text_Of(form, "lblFirmName"), "RAO & SONS");
    prompts.Expect("Select Employee");
    Click(form, "cmdAll");
    prompts.Expect("Select Month AND Year");
    Click(form, "cmdShow");

    Add_Firm("CHOSEN LATER");
    Pick_First_Employee(form);
    EXPECT_THAT(Column_Of(form, "lvwWageDetails", 0), ElementsAre("November", "December", "January"));
    EXPECT_EQ(Text_Of(form, "lblTotNetSalary"), "15001.5");
    // Amounts are rounded before they are added: 37.505 shows as 37.51, and three of those make
    // 112.53, while the raw sum would be 112.515.
    EXPECT_EQ(Text_Of(form, "lblTotESI"), "112.53");

    Db().Execute("UPDATE Employees SET Name = 'RAVI KUMAR'");
    Show(form, "December 2024", "January 2025");
    EXPECT_EQ(Text_Of(form, "lblTotMonths"), "2");
    EXPECT_EQ(Text_Of(form, "lblName"), "RAVI KUMAR");

    // A range that ends before it starts blanks the month count but keeps the employee, unlike a
    // cancelled pick, which clears the name and shows "0".
    Show(form, "January 2025", "December 2024");
    EXPECT_EQ(Text_Of(form, "lblTotMonths"), "");
    EXPECT_EQ(Text_Of(form, "lblName"), "RAVI KUMAR");
}

TEST_F(EnquiryTest, ForgetsTheEmployeeAfterACancelledPickOrWhenAllFindsNothing)
{
    auto& form = Open<frmEmployeeWageInfo>();
    const auto expectNobody = [&] {
        EXPECT_EQ(Text_Of(form, "lblName"), "");
        EXPECT_EQ(Text_Of(form, "lblTotMonths"), "0");
        EXPECT_EQ(Text_Of(form, "lblTotESI"), "");
        EXPECT_THAT(Column_Of(form, "lvwWageDetails", 0), IsEmpty());
    };
    Pick_First_Employee(form);
    prompts.Expect_Modal("frmList", [](QWidget& list) { Click(list, "cmdClose"); });
    Click(form, "cmdList");
    expectNobody();

    Pick_First_Employee(form);
    wagesRegisterTable.Delete_All(Db());
    Click(form, "cmdAll");
    expectNobody();
}

TEST_F(EnquiryTest, AddsUpTheFirmsContributions)
{
    auto& form = Open<frmEmployerContributionInfo>();
    EXPECT_THAT(Column_Of(form, "lvwMonthlyRecords", 1), ElementsAre("2024", "2024", "2025"));
    EXPECT_EQ(Text_Of(form, "lblTotalEmployees"), "30 ");
    EXPECT_EQ(Text_Of(form, "lblTotalAccNo10"), "1249.50 ");

    Show(form, "December 2024", "December 2024");
    EXPECT_EQ(Text_Of(form, "lblTotalAccNo10"), "416.50 ");

    monthlyRecordTable.Delete_All(Db());
    Click(form, "cmdAll");
    EXPECT_THAT(Column_Of(form, "lvwMonthlyRecords", 0), IsEmpty());
    // With no rows the worker count loses its trailing space and the amount has no leading zero.
    EXPECT_EQ(Text_Of(form, "lblTotalEmployees"), "0");
    EXPECT_EQ(Text_Of(form, "lblTotalAccNo10"), ".00");
}
