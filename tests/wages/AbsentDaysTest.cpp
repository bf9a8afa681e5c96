/*
 * Tests the entry of absent days for February 2025, a month of 28 days with four Sundays. The
 * first and last tests work the window itself through its grid and buttons, with the expected
 * prompts queued before the click that raises them. The second calls the fill and save functions
 * directly and reads the tables afterwards.
 */
#include "database/tables/MonthInputs.h"
#include "support/ScreenTest.h"
#include "wages/screens/frmAbsentDays.h"

class AbsentDaysTest : public ScreenTest {
protected:
    enum Column { Name = 1, Absent = 3, WeeklyOff, Working, Format };

    AbsentDaysTest()
    {
        Add_Firm();
        session.Set_Viewed_Month(february);
    }

    const QDate february{2025, 2, 1};
    const QString question = "Do you want update Leave-Days ? ";
};

TEST_F(AbsentDaysTest, ProposesTheSundaysAndShowsTheStoredDaysAgain)
{
    Add_Employee({.Name = "Asha"});
    Add_Employee({.Name = "Babu"});
    Add_Employee({.Name = "Left", .DOR = QDate(2024, 6, 1)});
    Add_Employee({.Name = "Moved", .IsTransfered = true});
    Open_Modal<frmAbsentDays>([&](QWidget& form) {
        // Two rows show that the employee who left in 2024 and the transferred one are not listed.
        // The proposal is 28 days less 4 Sundays.
        EXPECT_THAT(Column_Of(form, "sprLeave", Format), ElementsAre("24 + 4", "24 + 4"));
        Type_Cell(form, "sprLeave", 0, Absent, "22.3");
        Press(form, Qt::Key_Return);
        // Return has moved to the next row, so the 2 and the 0 typed now make 20 absent days for
        // the second employee.
        EXPECT_EQ(Find<GridView>(form, "sprLeave").Current_Row(), 1);
        Press(form, Qt::Key_2);
        Press(form, Qt::Key_0);
        Press(form, Qt::Key_Return);
        Type_Cell(form, "sprLeave", 1, WeeklyOff, "10");
        // 28 - 22.3 - 4 = 1.7, and 28 - 20 - 10 = -2.
        EXPECT_THAT(Column_Of(form, "sprLeave", Format), ElementsAre("1.7 + 4", "-2 + 10"));
        prompts.Answer_Yes(question);
        prompts.Expect("Update Completed Successfully.");
        Click(form, "cmdUpdate");
        Click(form, "cmdClose");
    });

    Add_Employee({.Name = "New"});
    Open_Modal<frmAbsentDays>([&](QWidget& form) {
        // Working counts the weekly days off too: 28 - 22.3 = 5.7 and 28 - 20 = 8. A split below
        // zero is shown empty when reopened, and an employee added after the month was stored gets
        // no Sundays proposed.
        EXPECT_THAT(Column_Of(form, "sprLeave", Working), ElementsAre("5.7", "8", "28"));
        EXPECT_THAT(Column_Of(form, "sprLeave", Format), ElementsAre("1.7 + 4", "", "28 + 0"));
        Click(form, "cmdClose");
    });
}

TEST_F(AbsentDaysTest, UpdateSparesLeaversAndOtherMonthsAndDropsTheMonthsIncentives)
{
    const int working = Add_Employee({.Name = "Asha"});
    const int left = Add_Employee({.Name = "Left", .DOR = QDate(2025, 2, 20)});
    const QDate january = february.addMonths(-1);
    leaveDaysTable.Insert(Db(), std::vector<LeaveEntry>{{working, 1, 1, 4, january},
                                                        {working, 1, 2, 4, february},
                                                        {left, 1, 9, 3, february}});
    incentiveTable.Insert(Db(),
                          std::vector<IncentiveEntry>{{working, 1, january, 40}, {working, 1, february, 75}});

    std::vector<Attendance> rows = Fill_Leave_Days(Db(), 1, february);
    rows.at(0).absent = 3;
    Save_Leave_Days(Db(), 1, february, rows);

    // In order of value: January's entry, the changed February entry and the entry of the employee
    // who left during February.
    EXPECT_THAT(Db().Values<int>("SELECT AbsentDays FROM LeaveDays ORDER BY 1"), ElementsAre(1, 3, 9));
    EXPECT_THAT(Db().Values<QDate>("SELECT EntryDate FROM Incentives"), ElementsAre(january));
}

TEST_F(AbsentDaysTest, AFailedUpdateChangesNothingAndClaimsNoSuccess)
{
    leaveDaysTable.Insert(Db(), {Add_Employee({.Name = "Asha"}), 1, 2, 4, february});
    Fail_On("LeaveDays");
    Open_Modal<frmAbsentDays>([&](QWidget& form) {
        Type_Cell(form, "sprLeave", 0, Absent, "5");
        prompts.Answer_Yes(question);
        prompts.Expect("Absent Days: Error in Save_Leave_Days()...");
        Click(form, "cmdUpdate");
        Click(form, "cmdClose");
    });
    // The 2 stored beforehand must survive the failed save of the 5 typed in the window.
    EXPECT_THAT(Db().Values<int>("SELECT AbsentDays FROM LeaveDays"), ElementsAre(2));
}
