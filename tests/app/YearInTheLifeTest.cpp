/*
 * Drives the whole program as one continuous story: first start, master data, absence and advance,
 * wages and reports, year end, and a restore from a backup. The steps share one session and rely
 * on what earlier ones saved, so their order matters. Answers to dialogs and message boxes are
 * queued in the fake prompts before the click or command that brings them up, since a modal dialog
 * is worked while its command is still running.
 */
#include "app/Commands.h"
#include "core/Lookups.h"
#include "platform/report/Report.h"
#include "printing/screens/frmReport.h"
#include "shell/screens/StartUp.h"
#include "support/Driving.h"
#include "support/Fakes.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::HasSubstr;

/// A clerk's year, through the menus and windows alone, from an empty folder on.
class YearInTheLifeTest : public testing::Test {
protected:
    using User = std::function<void(QWidget&)>;

    void Menu(const char* command)
    {
        Find<QAction>(*window, command).trigger();
        Settle();
    }

    /// Runs a command and works the child window that it opens, then closes that.
    void In_Child(const char* command, const User& user)
    {
        Menu(command);
        // Each command run here must open exactly one child window. The previous one has been
        // closed, so front() is the new one.
        ASSERT_EQ(session.workspace->Forms().size(), 1U) << command;
        user(*session.workspace->Forms().front());
        ASSERT_TRUE(session.workspace->Close_All_Forms()) << command;
        Settle();
    }

    void In_Modal(const char* command, const char* name, const User& user)
    {
        prompts.Expect_Modal(name, user);
        Menu(command);
    }

    // Queues a single choice of the month, so it is called again before each command that asks for
    // it.
    void Will_Choose_June()
    {
        prompts.Expect_Modal("frmMonthSelection", [](QWidget& form) {
            Select(form, "cmbMonth", "June");
            Select(form, "cmbYear", "2024");
            Click(form, "cmdOK");
        });
    }

    void Will_Give_Database_Password()
    {
        // The line break at the end stands for the Enter key, which confirms the dialog without a
        // click.
        prompts.Expect_Modal("frmPassword", [](QWidget& form) { Type(form, "txtPassword", "BrixaLoven\n"); });
    }

    std::string Viewed_Page()
    {
        // Gives the text of the first page alone. Without a viewer it returns words that a failed
        // comparison will show, in place of following a null pointer.
        const frmReport* viewer = session.workspace->Find<frmReport>();
        return viewer ? viewer->Shown_Report().Texts(0).join(u' ').toStdString() : "no report";
    }

    int Count(const char* table) { return Get_RecordsCount(session.Working_Database(), table); }

    void Start_For_The_First_Time();
    void Enter_Firm_Rates_And_Employee();
    void Enter_Absence_And_Advance();
    void Pay_And_Print_June();
    void Close_The_Year();
    void Switch_Year(const char* direction);

    // The order of these members counts: the session needs the folder's path and the fakes when it
    // is built, and the window, which is given the session, is destroyed before it.
    QTemporaryDir folder;
    FakeClock clock;
    FakePrompts prompts;
    FakeLauncher launcher;
    Session session{Installation{.folder = folder.path()}, clock, prompts, launcher};
    // Empty until the installation has been opened.
    std::optional<frmMain> window;
};

void YearInTheLifeTest::Start_For_The_First_Time()
{
    prompts.Expect_Modal("frmFirstStart", [](QWidget& form) {
        Type(form, "txtPassword", "secret");
        Type(form, "txtPWVerify", "secret\n");
    });
    // Opening the empty folder is what brings up the first-start dialog, so that is queued above.
    ASSERT_TRUE(Open_Installation(session));
    window.emplace(session, Make_Commands()).resize(1366, 740);
    Activate(*window);
    window->Load();
    prompts.Expect_Modal("frmLogin", [](QWidget& form) {
        Type(form, "txtUserName", "administrator");
        Type(form, "txtPassword", "secret\n");
    });
    ASSERT_TRUE(window->Ask_For_Login());
    for (const QAction* item : window->findChildren<QAction*>())
        EXPECT_TRUE(item->isEnabled() || !item->isVisible()) << item->objectName().toStdString();
}

void YearInTheLifeTest::Enter_Firm_Rates_And_Employee()
{
    In_Child("mnuFirmDetails", [&](QWidget& form) {
        Click(form, "cmdNewSave");
        Type(form, "txtFirmName", "Rao & Sons");
        Type(form, "txtEmployerName", "K. Rao");
        prompts.Answer_Yes("Save Firm Details ?");
        Click(form, "cmdNewSave");
    });
    In_Modal("mnuContriPerce", "frmContriPerce", [&](QWidget& form) {
        Click(form, "cmdEditSave");
        // 0.75 % of June's pay of 9240 is 69.30, which the wages take as 70. The year end must
        // carry this rate over as well.
        Type(form, "txtWorkerESI", "0.75");
        prompts.Answer_Yes("Save Changes ?");
        Click(form, "cmdEditSave");
        Click(form, "cmdClose");
    });
    // This dialog comes up before the employees' window, so its answer is queued outside In_Child.
    prompts.Expect_Modal("frmEmployeesStatus", [](QWidget& form) { Click(form, "cmdOK"); });
    In_Child("mnuEmployeeDetails", [&](QWidget& form) {
        Click(form, "cmdNewSave");
        for (const auto& [box, text] : {std::pair{"txtSlNo", "1"},
                                        {"txtName", "Meena"},
                                        {"txtAge", "35"},
                                        {"dtpDOJ", "01/04/2024"},
                                        {"cboDesignation", "Weaver"},
                                        {"txtBasicPay", "9000"},
                                        {"txtDA_Percentage", "10"},
                                        {"txtESINo", "5301"},
                                        {"txtPFAccNo", "101"}})
            Type(form, box, text);
        prompts.Answer_Yes("Do you want to Save Employee details?");
        Click(form, "cmdNewSave");
    });
}

void YearInTheLifeTest::Enter_Absence_And_Advance()
{
    Will_Choose_June();
    In_Modal("mnuAbsentDays", "frmAbsentDays", [&](QWidget& form) {
        // Two absent days out of June's 30 leave the 28 days that are paid.
        Type_Cell(form, "sprLeave", 0, 3, "2");
        prompts.Answer_Yes("Do you want update Leave-Days ? ");
        prompts.Expect("Update Completed Successfully.");
        Click(form, "cmdUpdate");
        Click(form, "cmdClose");
    });
    In_Child("mnuPayment", [&](QWidget& form) {
        Select(form, "cmbEmployeeName", "Meena");
        Click(form, "cmdNewSave");
        Type(form, "dtpEntryDate", "10/06/2024");
        Type(form, "txtAmount", "3000");
        Type(form, "txtMonthlyDeduction", "500");
        prompts.Answer_Yes("Do you want save the Advance Details ? ");
        Click(form, "cmdNewSave");
    });
    Will_Choose_June();
    // The deduction must be saved before the register is made, or the 500 would be missing from
    // the wages.
    In_Child("mnuAdvanceDeductions", [&](QWidget& form) {
        Click(form, "cmdNewEditSave");
        prompts.Answer_Yes_Twice("Save Advance Amount?");
        Click(form, "cmdNewEditSave");
    });
}

void YearInTheLifeTest::Pay_And_Print_June()
{
    Will_Choose_June();
    // The register's window gives this message as it opens, because June has none yet. The firm's
    // name, typed as Rao & Sons, appears in capitals.
    prompts.Expect("New Wages Register of \r\nRAO & SONS\r\nfor June-2024");
    In_Child("mnuWagesRegister", [&](QWidget& form) {
        prompts.Answer_Yes_Twice("Save Wages Register?");
        prompts.Expect("Wages Register of June - 2024 is Updated");
        Click(form, "cmdUpdate");
    });
    // 28 days at 300 and 10 % DA make 9240; less ESI 70, PF 1109 and the instalment of 500.
    In_Child("mnuMonthlyReports", [&](QWidget& form) {
        prompts.Answer_Yes("Print Salary Slip?");
        Click(form, "cmdSalarySlip");
        EXPECT_THAT(Viewed_Page(), HasSubstr("7561.00"));
    });
    // 1109 + 339 + 770 to accounts 1 and 10, and 102 + 46 + 1 to accounts 2, 21 and 22.
    In_Child("mnuMonthlyReports", [&](QWidget& form) {
        Click(form, "cmdChallanNos");
        // The two groups come to 2218 and 149, together 2367.
        EXPECT_THAT(Viewed_Page(), HasSubstr("Two Thousand Three Hundred Sixty Seven Rupees Only"));
    });
}

void YearInTheLifeTest::Close_The_Year()
{
    Will_Give_Database_Password();
    In_Modal("mnuFinancialYear_Entry", "frmFinancialYear_Entry", [&](QWidget& form) {
        Click(form, "cmdNewSave");
        Type(form, "txtOpeningYear", "2025");
        prompts.Answer_Yes_Twice("Save Financial Year?");
        prompts.Expect("Financial Year is Created successfully.");
        Click(form, "cmdNewSave");
        Click(form, "cmdClose");
    });
    // The year end comes after the new year has been created, and asks for the password anew.
    Will_Give_Database_Password();
    In_Modal("mnuYearEndProcess", "frmYearEndProcess", [&](QWidget& form) {
        prompts.Answer_Yes("Proceed the Year End Process?");
        prompts.Answer_Yes_Twice("You will loose all details...");
        prompts.Expect("Year End Process Completed successfully.");
        Click(form, "cmdRun");
    });
}

void YearInTheLifeTest::Switch_Year(const char* direction)
{
    In_Modal("mnuFinancialYear_View", "frmFinancialYear_View", [&](QWidget& form) {
        Click(form, direction);
        prompts.Answer_Yes_Twice("Change Financial Year?");
        prompts.Expect("Done.");
        Click(form, "cmdSet");
    });
}

TEST_F(YearInTheLifeTest, FromTheFirstStartToARestore)
{
    // A fatal failure in a helper returns only from that helper. Here it ends the test, as the
    // later steps cannot work without the window.
    ASSERT_NO_FATAL_FAILURE(Start_For_The_First_Time());
    Enter_Firm_Rates_And_Employee();
    Enter_Absence_And_Advance();
    Pay_And_Print_June();

    // Taken after June is paid and before the year end, so that it holds the register to be
    // deleted below.
    const QString backup = folder.filePath("june.BPR");
    prompts.Choose(backup);
    prompts.Expect("Data Backup Completed Successfully.");
    Menu("mnuBackup");

    Close_The_Year();
    Switch_Year("cmdNext");
    EXPECT_EQ(window->windowTitle(), "Kel-Vora: 2025-26");
    EXPECT_EQ(Count("WagesRegister"), 0);
    EXPECT_EQ(session.rates.WorkerESI, 0.75F);
    In_Child("mnuReceipts", [](QWidget& form) {
        Select(form, "cmbEmployeeName", "Meena");
        // 3000 less June's 500, carried over by the year end.
        EXPECT_EQ(Text_Of(form, "lblBalance"), "2500.00");
    });

    // The backup was made in 2024's data, so the session goes back to that year before restoring.
    Switch_Year("cmdPrevious");
    Will_Choose_June();
    In_Child("mnuWagesRegister", [&](QWidget& form) {
        prompts.Answer_Yes_Twice("Delete Wages Register?");
        Click(form, "cmdDeleteWageReg");
    });
    // With the register gone, the 7561 read at the end can only come from the backup.
    EXPECT_EQ(Count("WagesRegister"), 0);
    prompts.Answer_Yes("Use this option only if...");
    prompts.Choose(backup);
    prompts.Answer_Yes("Data file already exists! overwrite?");
    prompts.Expect("Restore Over.");
    Menu("mnuRestore");
    EXPECT_EQ(session.Working_Database().Value<Currency>("SELECT NetPay FROM WagesRegister"), 7561);
}
