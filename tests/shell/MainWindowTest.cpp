#include "shell/Users.h"
#include "shell/screens/frmGeneralOptions.h"
#include "shell/screens/frmList.h"
#include "shell/screens/frmMain.h"
#include "shell/screens/frmMaster.h"
#include "shell/screens/frmUserProfile.h"
#include "support/DataTest.h"
#include "support/Driving.h"
#include "support/FileContent.h"
#include "support/InChild.h"
#include "support/PlainPng.h"

#include <QTest>

#include <sys/stat.h>

using namespace std::chrono_literals;

/// The main window, with commands that only note that they ran and for which firm.
class MainWindowTest : public DataTest {
protected:
    void Start(const QString& user = "administrator", const QString& password = "sample")
    {
        Commands commands;
        for (const QString name :
             {"mnuWagesRegister", "mnuAdvanceLedger", "mnuWageInfo", "mnuOverTime", "mnuCommission",
              "mnuYearlyReports", "mnuYearEndProcess", frmMain::autoBackup})
            commands[name] = [this, name](Session&) { ran << name + QString::number(session.glFirmID); };
        // No user may be logged in before the dialog opens.
        session.gsUserName.clear();
        window.emplace(session, commands);
        Activate(*window);
        window->Load();
        prompts.Expect_Modal("frmLogin", [&](QWidget& login) {
            // A wrong password comes first to show that the dialog stays open for another try. The
            // space in front of the right one must not matter, and the line break submits it.
            Type(login, "txtUserName", user);
            Type(login, "txtPassword", "Wrong");
            prompts.Expect("Invalid Password!");
            Press(login, Qt::Key_Return);
            Type(login, "txtPassword", " " + password + "\n");
        });
        ASSERT_TRUE(window->Ask_For_Login());
    }

    QAction& Item(const char* name) { return Find<QAction>(*window, name); }
    std::vector<QString> Log()
    {
        return Db().Values<QString>("SELECT UserName || ' ' || Activity FROM ActivityLog");
    }

    // Left empty until Start, because the window takes its commands when it is constructed.
    std::optional<frmMain> window;
    QStringList ran;
};

TEST_F(MainWindowTest, MenusFollowTheUsersRightsAndTheClient)
{
    // Reports is the only right given, so an item that is enabled below owes it to that right.
    Add_User(Db(), {.rights = {.Reports = true}}, "clerk", "pw");
    session.gsClientName = "Mossgard";
    Start("Clerk", "pw");
    EXPECT_EQ(window->windowTitle(), "Kel-Vora: 2024-25");
    EXPECT_TRUE(Item("mnuYearlyReports").isEnabled());
    EXPECT_FALSE(Item("mnuWagesRegister").isEnabled());
    EXPECT_FALSE(Item("mnuUserProfile").isEnabled());
    EXPECT_TRUE(Item("mnuCommission").isVisible());
    EXPECT_FALSE(Item("mnuOverTime").isVisible());
    prompts.Expect("You dont have permission.");
    // This item can still be triggered without the right; the refusal is a message, and the
    // command must not run.
    Item("mnuYearEndProcess").trigger();
    EXPECT_THAT(ran, IsEmpty());
}

// A pipe left the window unpainted, waiting for a writer; a huge file would be read whole; a picture of more
// pixels than any camera takes was refused without a word of why.
TEST_F(MainWindowTest, ABackgroundPictureThatIsNoFileOrTooLargeIsNamedAndTheStartGoesOn)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("Misc"));
    const QString path = folder.filePath("Misc/MainPic.Jpg");
    const auto box = [&](const QString& problem) {
        return "Main: Error in MDIForm_Load().\r\nDescription: " + path + problem + "(0)";
    };
    // The first picture is good and shows nothing. The third is 16 x 1048576 + 1 = 16777217 bytes,
    // one more than allowed. The fourth is a small matter on disk but would unpack to 400 million
    // pixels.
    const std::vector<std::pair<std::function<void()>, QString>> cases{
        {[&] { ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(path, "JPG")); }, ""},
        {[&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, box(" is not a file.")},
        {[&] { Put_Content(path, QByteArray((16 << 20) + 1, 'x')); },
         box(" holds more than 16777216 bytes.")},
        {[&] {
             Put_Content(path, Plain_Png({20'000, 20'000}));
         },
         box(" is a picture of 20000 x 20000 pixels, more than any camera takes.")},
    };
    for (const auto& [make, shown] : cases) {
        // The path has to be free: mkfifo fails on an existing name, and writing over the pipe
        // left by the second case would wait for a reader.
        QFile::remove(path);
        make();
        // A child process with a time limit turns a hang on the pipe into a failed check. What it
        // changes in the session or the prompts is lost with it, so everything to be compared is
        // returned as text.
        const ChildOutcome outcome = Run_In_Child(10s, [&] {
            if (!shown.isEmpty())
                prompts.Expect(shown);
            frmMain window(session, {});
            window.Load();
            // The printer setting shows that loading went on after the picture: "|Local" follows
            // the message, or stands alone when there was none.
            return prompts.shown.join('|') + '|' + session.general.gsPrinter;
        });
        EXPECT_EQ(outcome.end, ChildOutcome::Returned);
        EXPECT_EQ(outcome.text, shown + "|Local");
    }
}

TEST_F(MainWindowTest, WithoutAChoiceTheFirmIsTheOneThatExists)
{
    Start();
    prompts.Expect("Firm not Found");
    Item("mnuAdvanceLedger").trigger();
    // With a single firm no selection dialog appears. Its number is 4 so that a firm assumed to be
    // 1 would show.
    Db().Execute("INSERT INTO FirmDetails (ID) VALUES (4)");
    Item("mnuAdvanceLedger").trigger();
    prompts.Expect("No Employees present in your selected Firm");
    // This command needs employees as well as a firm, so it is stopped although the ledger just
    // ran.
    Item("mnuWageInfo").trigger();
    EXPECT_THAT(ran, ElementsAre("mnuAdvanceLedger4"));
}

TEST_F(MainWindowTest, WithTwoFirmsTheUserChoosesFirmAndMonth)
{
    Add_Firm("FIRST");
    Add_Firm("SECOND");
    Add_Employee({});
    Start();
    // Leaving the firm selection with Escape drops the command, so the ledger is missing from the
    // record at the end.
    prompts.Expect_Modal("frmFirmSelection", [](QWidget& form) { Press(form, Qt::Key_Escape); });
    Item("mnuAdvanceLedger").trigger();
    prompts.Expect_Modal("frmMonthSelection", [&](QWidget& form) {
        EXPECT_EQ(Text_Of(form, "cmbMonth") + Text_Of(form, "cmbYear"), "January2002");
        Select(form, "cmbMonth", "December");
        Select(form, "cmbYear", "2024");
        // The firm offered first has no employees. The dialog must stay open after the message, so
        // that the second firm can be chosen in it with the month kept.
        prompts.Expect("Employees not present.");
        Click(form, "cmdOK");
        Select(form, "cmbFirmName", "SECOND");
        Click(form, "cmdOK");
    });
    Item("mnuWagesRegister").trigger();
    EXPECT_THAT(ran, ElementsAre("mnuWagesRegister2"));
    EXPECT_EQ(session.Viewed_Month(), QDate(2024, 12, 1));
}

TEST_F(MainWindowTest, TheYearEndNeedsClosedWindowsAndTheDatabasePassword)
{
    Start();
    Screen* options = session.workspace->Show<frmGeneralOptions>();
    prompts.Expect("Please Close General Options.");
    Item("mnuYearEndProcess").trigger();
    options->close();
    // The two entries differ only in their capitals, and the first must be refused. The recorded 0
    // shows that the year end runs without a firm being chosen.
    for (const QString typed : {"brixaloven", "BrixaLoven"}) {
        prompts.Expect_Modal("frmPassword", [&](QWidget& form) { Type(form, "txtPassword", typed + "\n"); });
        if (typed != "BrixaLoven")
            prompts.Expect("Invalid Password.");
        Item("mnuYearEndProcess").trigger();
    }
    EXPECT_THAT(ran, ElementsAre("mnuYearEndProcess0"));
}

TEST_F(MainWindowTest, OneRefusalClosesNothingAndAFailedLogoutStillBacksUp)
{
    Start();
    session.workspace->Show<frmGeneralOptions>();
    auto* users = session.workspace->Show<frmUserProfile>();
    // This puts the form into editing, and the second click further down cancels it again.
    Click(*users, "cmdEditCancel");
    prompts.Expect("Please Save or Cancel the changes");
    EXPECT_FALSE(window->close());
    // The settings form had nothing to save but must stay open too: the window asks all its
    // children before it closes one.
    EXPECT_EQ(session.workspace->Forms().size(), 2U);

    Click(*users, "cmdEditCancel");
    Fail_On("ActivityLog");
    prompts.Expect("Main: Error in MDIForm_Unload()...");
    EXPECT_TRUE(window->close());
    // The backup is recorded although the logout could not be logged, so an error there must not
    // end the closing early.
    EXPECT_THAT(ran, ElementsAre("Auto_Backup_Data0"));
}

TEST_F(MainWindowTest, ClearingTheLogLeavesItsOwnRow)
{
    Start();
    EXPECT_THAT(Log(), ElementsAre("Administrator Login"));
    prompts.Answer_Yes("Clear Activity Log ?");
    prompts.Expect("Activity log cleared");
    Item("mnuClearLog").trigger();
    window->close();
    // The row about the clearing is written after the old rows are gone; otherwise it would be
    // deleted with them. The login row has disappeared.
    EXPECT_THAT(Log(), ElementsAre("Administrator Activity Log", "Administrator Logout"));
}

TEST_F(MainWindowTest, ThePickListSearchesALiteralPrefixAmongThoseWhoLeftToo)
{
    Add_Firm();
    Add_Employee({.Name = "Ravi"});
    // The underscore is a wildcard in SQL LIKE, where "r_" would match Ravi as well. It must be
    // taken literally, and the case ignored.
    const int left = Add_Employee({.Name = "R_ni", .DOR = QDate(2024, 5, 1)});
    session.gsEmployeeStatus = "Working Employees";
    prompts.Expect_Modal("frmList", [](QWidget& form) {
        // Before anything is typed the list keeps to the working employees; a search also reaches
        // those who left.
        EXPECT_THAT(Column_Of(form, "lvwWorkers", 4), ElementsAre("Ravi"));
        Type(form, "txtName", "r_");
        EXPECT_THAT(Column_Of(form, "lvwWorkers", 4), ElementsAre("R_ni"));
        Click(form, "cmdSelect");
    });
    Show_Modal<frmList>(session);
    EXPECT_EQ(session.glPickedEmployeeID, left);
}

TEST_F(MainWindowTest, AChildWindowIsWorkedFromTheKeyboardAlone)
{
    Start();
    // Keys go to the top-level window and not to a widget, so they pass through the shortcut
    // handling as real ones would.
    const auto alt = [&](Qt::Key key) { QTest::keyClick(window->windowHandle(), key, Qt::AltModifier); };
    session.workspace->Show<frmGeneralOptions>();
    Show_Master(session, "Department");
    // Pending events must be dealt with first, or the new window might not have its focus yet.
    Settle();
    Screen& form = *session.workspace->Find_Open_Form("Department");
    ASSERT_TRUE(Find(form, "cmdNewSave").hasFocus());

    // Pressing the button's letter starts a new entry and moves the focus to the name. The button
    // then turns into the save button and answers to S instead of N.
    alt(Qt::Key_N);
    ASSERT_EQ(Focused(form), "txtName");
    Type(form, "txtName", "Dyeing");
    Press(form, Qt::Key_N, Qt::AltModifier); // No button has it now.
    prompts.Answer_Yes("Save Department?");
    alt(Qt::Key_S); // So has the menu Setup.
    EXPECT_THAT(Column_Of(form, "sprList", 0), ElementsAre("Dyeing"));
}
