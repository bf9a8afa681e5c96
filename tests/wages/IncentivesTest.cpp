/*
 * Checks that the incentive window proposes an amount from the days absent, lets a stored amount
 * stand even when it is zero, and saves typed and proposed amounts alike on update.
 */
#include "database/tables/MonthInputs.h"
#include "support/ScreenTest.h"
#include "wages/screens/frmIncentive.h"

using IncentivesTest = ScreenTest;

TEST_F(IncentivesTest, ProposesByAbsenceUnlessAnAmountIsStored)
{
    const QDate july(2024, 7, 1);
    const int firm = Add_Firm();
    session.Set_Viewed_Month(july);
    // These four join only in September, yet their July leave entries are expected to bring them
    // into the list.
    for (const float absent : {0.F, 0.1F, 0.5F, 0.6F})
        leaveDaysTable.Insert(Db(), {Add_Employee({.DOJ = QDate(2024, 9, 1)}), firm, absent, 4, july});
    // The stored 0 has to win over the 75 proposed for no absence.
    incentiveTable.Insert(Db(), {Add_Employee({.DOJ = QDate(2024, 7, 31)}), firm, july, 0});
    Add_Employee({.DOJ = QDate(2020, 1, 1), .DOR = QDate(2021, 1, 1)});
    Add_Employee({.DOJ = QDate(2024, 8, 1)});

    Open_Modal<frmIncentive>([&](QWidget& form) {
        EXPECT_THAT(Column_Of(form, "sprIncentive", 2), ElementsAre("0", "0.1", "0.5", "0.6", "0", "0"));
        EXPECT_THAT(Column_Of(form, "sprIncentive", 3),
                    ElementsAre("75.00", "40.00", "40.00", "0.00", "0.00", "75.00"));
        Type_Cell(form, "sprIncentive", 3, 3, "100.25");
        // 75 + 40 + 40 + 100.25 + 0 + 75 = 330.25.
        EXPECT_EQ(Text_Of(form, "lblTotalAmount"), "330.25");
        prompts.Answer_Yes("Do you want update Incentives? ");
        prompts.Expect("Update Completed Successfully.");
        Click(form, "cmdUpdate");
        Click(form, "cmdClose");
    });
    EXPECT_THAT(Db().Values<Currency>("SELECT Amount FROM Incentives ORDER BY EmployeeID"),
                ElementsAre(75, 40, 40, 100.25_rs, 0, 75));
}
