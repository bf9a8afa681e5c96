/*
 * Takes the employee window through a clerk's work: entering, changing, cancelling, browsing,
 * deleting and printing. The tests act on named controls and grid cells, queue the answer to a box
 * before the click that brings it up, and then read the stored record back or look at what the
 * window shows. The same buttons serve two states: cmdNewSave starts an entry or saves it, and
 * cmdEditCancel starts a change or drops it. Several expected values depend on the day the tests
 * take for today, 15 July 2024.
 */
#include "masters/screens/frmEmployeeDetails.h"
#include "platform/report/Report.h"
#include "platform/ui/GridView.h"
#include "printing/screens/frmReport.h"
#include "shell/PickLists.h"
#include "support/FileContent.h"
#include "support/ScreenTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTest>
#include <QToolTip>

class EmployeeWindowTest : public ScreenTest {
protected:
    // In a Qt label a single & marks an access key and is not shown; the print test expects to
    // find this name whole.
    EmployeeWindowTest() { Add_Firm("A & B MILLS"); }

    int Add(const QString& name, int serial, QDate left = {})
    {
        return Add_Employee({.SlNo = serial, .Name = name, .Age = "30", .Designation = "Clerk", .DOR = left});
    }

    static void Type_All(QWidget& form, const std::vector<std::pair<const char*, const char*>>& entries)
    {
        for (const auto& [name, text] : entries)
            Type(form, name, text);
    }

    // Fills in what a new entry cannot be saved without. The age is left alone because a new entry
    // starts with a date of birth that passes; both account numbers are needed because insurance
    // and PF start out applicable. The blanks around Meena are to be trimmed.
    static void Enter_New(QWidget& form, const char* serial)
    {
        Click(form, "cmdNewSave");
        Type_All(form, {{"txtSlNo", serial},
                        {"txtName", " Meena "},
                        {"cboDesignation", "Weaver"},
                        {"txtESINo", "E1"},
                        {"txtPFAccNo", "P1"}});
    }

    void Save(QWidget& form)
    {
        prompts.Answer_Yes(question);
        Click(form, "cmdNewSave");
    }

    const QString question = "Do you want to Save Employee details?";
};

TEST_F(EmployeeWindowTest, EntersAFirmsFirstEmployeeWithPayAllowancesAndRegisters)
{
    allowanceTable.Insert(Db(), {.ID = 1, .Name = "Attendance", .Type = "Amount", .Value = 50});
    allowanceTable.Insert(Db(), {.ID = 2, .Name = "Night", .Type = "Percentage", .Value = 5});
    slabTable.Insert(Db(), {.GrossSalary = 100'000, .DeductionPercentage = 10, .Is_Male = true});
    auto& form = Open<frmEmployeeDetails>();
    EXPECT_EQ(Text_Of(form, "lblRecPosition"), "");
    EXPECT_FALSE(Find(form, "cmdEditCancel").isEnabled());

    Enter_New(form, "7");
    Click(form, "chkIncomeTaxApplicable");
    Type_All(form, {{"txtAge", "35"},
                    {"txtPAN", "PAN1"},
                    {"txtESIFixedDeductionAmount", "250"},
                    {"txtBasicPay", "10000"},
                    {"txtDA_Percentage", "10"},
                    {"txtHRA_Percentage", "5"},
                    {"txtCCA", "500"}});
    // 10% of 10,000 is 1,000 and 5% is 500; with the basic pay and the 500 from txtCCA the gross
    // is 12,000. Percentages are taken from the basic pay alone.
    EXPECT_EQ(Text_Of(form, "lblDA_Amount"), "1000 ");
    EXPECT_EQ(Text_Of(form, "lblGrossSalary"), "12000");
    Click(form, "optActivebankAccountSetNo2");
    Type(form, "txtBankAccountNo_2", "4711");
    // Row 1 is Night, a percentage: of the typed 125 two digits are kept, and 12.00 comes back.
    Click_Cell(form, "sprAllowance", 1, 0);
    Type_Cell(form, "sprAllowance", 1, 2, "125");
    Type_Cell(form, "sprFamily", 6, 0, "D'Souza");
    Type_Cell(form, "sprPFNominee", 1, 4, "2500.50");
    // Dates are read day first: 5 February.
    Type_Cell(form, "sprPensionNomine", 0, 3, "5/2/2005");
    Type_Cell(form, "sprESINominee_2", 0, 4, "61");
    Save(form);

    const EmployeeRecord record = Load_Employee(session, 1);
    const Employee& saved = record.employee;
    EXPECT_EQ(saved.Name, "Meena");
    // The typed age of 35, counted back from 15 July 2024.
    EXPECT_EQ(saved.DOB, QDate(1989, 7, 15));
    EXPECT_EQ(saved.GrossSalary, 12'000);
    EXPECT_EQ(saved.IncomeTax, 200);
    // Typing an amount for ESI switched its fixed deduction on; for PF none was typed.
    EXPECT_TRUE(saved.IsESIFixedDecutionAmount && !saved.IsPFFixedDecutionAmount && !saved.DOR.isValid());
    EXPECT_EQ(saved.ActivebankAccountSetNo, 2);
    EXPECT_EQ(saved.BankAccountNo_2, "4711");
    EXPECT_EQ(record.family.members[6].Name, "D'Souza");
    EXPECT_EQ(record.pfNominees.pension.DOB, QDate(2005, 2, 5));
    EXPECT_EQ(record.esiNominees.section50.Age, 61);
    EXPECT_EQ(Text_Of(form, "lblRecPosition"), "1/1");
    // After the save the assigned allowance stands first, ahead of Attendance with its ID 1.
    EXPECT_THAT(Column_Of(form, "sprAllowance", 1), ElementsAre("Night (%)", "Attendance"));
    EXPECT_THAT(Column_Of(form, "sprAllowance", 2), ElementsAre("12.00", "50.00"));
    EXPECT_THAT(Column_Of(form, "sprPFNominee", 4), ElementsAre("", "2500.50", "", "", ""));

    // The next employee inherits the allowances, but none of the people.
    Enter_New(form, "3");
    Save(form);
    const EmployeeRecord next = Load_Employee(session, 2);
    EXPECT_TRUE(next.allowances.at(0).isAssigned);
    EXPECT_EQ(next.family.members[6].Name, "");
    EXPECT_EQ(next.pfNominees.nominees[1].SharedPFAmount, 0);
    EXPECT_EQ(Text_Of(form, "lblRecPosition"), "2/2");
}

TEST_F(EmployeeWindowTest, SavingAnUntouchedRecordKeepsEveryColumn)
{
    // Every column gets a value of its own, so that a missing or crossed binding shows.
    Add("Asha", 1);
    int number = 1;
    // The value follows the column's declared type and takes its number from the counter, which
    // gives 2 to the first column. ID and FirmID stay, or the window would not find the employee.
    for (const auto& [column, type] : Db().Columns_Of("Employees")) {
        SqlValue value = ++number;
        if (type == "TEXT")
            value = QString("t%1").arg(number);
        else if (type == "CURRENCY")
            value = Currency(number);
        else if (type == "DATE")
            value = QDate(2020, 1, 1).addDays(number);
        else if (type == "YESNO")
            value = true;
        if (column != "ID" && column != "FirmID")
            Db().Execute("UPDATE Employees SET " + column + " = ?", {value});
    }
    // Some boxes take only certain words, which t and a number would not be. The age must agree
    // with a date of birth in early 2020: 4 in July 2024. There is no photo file, so IsPhoto is
    // off.
    Db().Execute("UPDATE Employees SET Sex = 'Female', Age = '4', MaritalStatus = 'Married', IsPhoto = 0, "
                 "EmployedType = 'Direct', TurnOver_Allowance_Type = 'Quantity', ActivebankAccountSetNo = 2");
    const SqlValues before = employeeTable.Values_Of(*employeeTable.First(Db()));

    auto& form = Open<frmEmployeeDetails>();
    Click(form, "cmdEditCancel");
    Save(form);
    const SqlValues after = employeeTable.Values_Of(*employeeTable.First(Db()));
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(after[i] == before[i]) << employeeTable.Columns()[i].name.toStdString();
}

TEST_F(EmployeeWindowTest, CancelShowsAgainTheStoredEmployeeThatWasShown)
{
    // Babu is saved last through the window; Asha, shown when Edit or New starts, has one of everything.
    Add("Asha", 1);
    Add("Babu", 2);
    EmployeeRecord asha = Load_Employee(session, 1);
    asha.family.members[0].Name = "Ravi";
    asha.pfNominees.nominees[0].Nominee = "Lata";
    asha.esiNominees.nominees[0].Nominee = "Mohan";
    Put_Content(folder.filePath("offer.pdf"), "offer");
    asha.attachments.push_back({.name = "Offer", .file = folder.filePath("offer.pdf")});
    QImage face(30, 40, QImage::Format_RGB32);
    face.fill(Qt::red);
    ASSERT_TRUE(face.save(folder.filePath("face.png")));
    asha.photoPath = folder.filePath("face.png");
    Save_Employee(session, asha, SaveAs::Change);

    auto& form = Open<frmEmployeeDetails>();
    Click(form, "cmdEditCancel");
    Save(form);
    for (const char* start : {"cmdEditCancel", "cmdNewSave"}) {
        Click(form, "cmdFirst");
        Click(form, start);
        // Touches the name, three grids and the photo, since Cancel must restore each of them from
        // the store.
        Type(form, "txtName", "Typed");
        for (const char* grid : {"sprFamily", "sprPFNominee", "sprESINominee"})
            Type_Cell(form, grid, 0, 0, "Typed");
        Click(form, "cmdClear_Personal");
        Click(form, "cmdEditCancel");
        EXPECT_EQ(Text_Of(form, "txtName") + u' ' + Text_Of(form, "lblRecPosition"), "Asha 1/2") << start;
        EXPECT_EQ(Column_Of(form, "sprFamily", 0).value(0), "Ravi");
        EXPECT_EQ(Column_Of(form, "sprPFNominee", 0).value(0), "Lata");
        EXPECT_EQ(Column_Of(form, "sprESINominee", 0).value(0), "Mohan");
        EXPECT_THAT(Column_Of(form, "sprAttach", 2), ElementsAre("Offer"));
        EXPECT_FALSE(Find<QLabel>(form, "imgPhoto").pixmap().isNull());
    }

    // After all the cancelling, an edit must still go to Asha's row and leave Babu's alone.
    Click(form, "cmdEditCancel");
    Type(form, "txtName", "Asha K");
    Save(form);
    EXPECT_EQ(Load_Employee(session, 1).employee.Name, "Asha K");
    EXPECT_EQ(Load_Employee(session, 2).employee.Name, "Babu");
}

TEST_F(EmployeeWindowTest, AmountsKeepTheirPatternWhenShownSavedAndCancelled)
{
    // Brings in the box txtFood_Allowance, hidden for the other clients below.
    session.gsClientName = "Q.T.LARENO";
    // The gross of 12,705.50 is not the sum of the parts: 11,000 + 1,100 + 605 + 500 is 13,205
    // already. It can only be shown if the stored figure is taken and nothing is worked out again
    // while the pay is untouched.
    Add_Employee({.SlNo = 1,
                  .Name = "Asha",
                  .Age = "30",
                  .Designation = "Clerk",
                  .BasicPay = 11'000,
                  .DA_Percentage = 10,
                  .DA = 1100,
                  .GrossSalary = 12'705.5_rs,
                  .HRA_Percentage = 5.5,
                  .HRA = 605,
                  .CCA = 500,
                  .SpecialAllowance = 250.5_rs,
                  .Travelling_Allowance = 100,
                  .Food_Allowance = 75,
                  .IncomeTax = 200,
                  .EduCess_Percentage = 3,
                  .LIC = 125.25_rs,
                  .Insurance_Amount = 40,
                  .LeaveDaysPerYear = 12,
                  .InsuranceApplicable = true,
                  .InsuranceNo = "E1",
                  .ESIFixedDecutionAmount = 250,
                  .PFApplicable = true,
                  .PFAccountNo = "P1",
                  .PFFixedDecutionAmount = 300});
    const std::pair<const char*, const char*> shown[] = {
        {"txtBasicPay", "11000.00"},
        {"txtDA_Percentage", "10.00"},
        {"lblDA_Amount", "1100.00"},
        {"txtHRA_Percentage", "5.50"},
        {"lblHRA_Amount", "605.00"},
        {"lblGrossSalary", "12705.50"},
        {"txtCCA", "500.00"},
        {"txtSpecialAllowance", "250.50"},
        {"txtTravelling_Allowance", "100.00"},
        {"txtFood_Allowance", "75.00"},
        {"txtIncomeTax", "200.00"},
        {"txtEduCess_Percentage", "3.00"},
        {"txtLIC", "125.25"},
        {"txtInsurance_Amount", "40.00"},
        {"txtLeaveDaysPerYear", "12"},
        {"txtESIFixedDeductionAmount", "250"},
        {"txtPFFixedDeductionAmount", "300"},
    };
    auto& form = Open<frmEmployeeDetails>();
    const auto expect_patterns = [&](const char* after) {
        for (const auto& [box, text] : shown)
            EXPECT_EQ(Text_Of(form, box), text) << box << " after " << after;
    };
    expect_patterns("opening");
    Click(form, "cmdEditCancel");
    Click(form, "cmdEditCancel");
    expect_patterns("Cancel");
    Click(form, "cmdEditCancel");
    Save(form);
    expect_patterns("a save");

    // Whole rupees are typed, and shown as the others are once the box is left.
    Click(form, "cmdEditCancel");
    // Keys go in one at a time; the final 5 is turned away.
    Type(form, "txtBasicPay", "12000.05");
    EXPECT_EQ(Text_Of(form, "txtBasicPay"), "12000.0");
    Type(form, "txtBasicPay", "12000");
    Press(form, Qt::Key_Return);
    EXPECT_EQ(Text_Of(form, "txtBasicPay"), "12000.00");
    Save(form);
    EXPECT_EQ(Load_Employee(session, 1).employee.BasicPay, 12'000);
    EXPECT_EQ(Text_Of(form, "txtBasicPay"), "12000.00");
}

TEST_F(EmployeeWindowTest, AFractionFromOutsideDataIsShownAndSavedAsStored)
{
    Add_Employee({.SlNo = 1,
                  .Name = "Asha",
                  .Age = "30",
                  .Designation = "Clerk",
                  .BasicPay = 9000,
                  .GrossSalary = 9000,
                  .LeaveDaysPerYear = 12.5,
                  .InsuranceApplicable = true,
                  .InsuranceNo = "E1",
                  .IsESIFixedDecutionAmount = true,
                  .ESIFixedDecutionAmount = 250.5_rs,
                  .PFApplicable = true,
                  .PFAccountNo = "P1",
                  .IsPFFixedDecutionAmount = true,
                  .PFFixedDecutionAmount = 300.25_rs});
    auto& form = Open<frmEmployeeDetails>();
    const std::pair<const char*, const char*> shown[] = {
        {"txtLeaveDaysPerYear", "12.5"},
        {"txtESIFixedDeductionAmount", "250.5"},
        {"txtPFFixedDeductionAmount", "300.25"},
    };
    for (const auto& [box, text] : shown)
        EXPECT_EQ(Text_Of(form, box), QString(text)) << box;
    // An untouched save must carry the fraction through boxes that refuse one when it is typed.
    Click(form, "cmdEditCancel");
    Save(form);
    const Employee saved = Load_Employee(session, 1).employee;
    EXPECT_EQ(saved.LeaveDaysPerYear, 12.5F);
    EXPECT_EQ(saved.ESIFixedDecutionAmount, 250.5_rs);
    EXPECT_EQ(saved.PFFixedDecutionAmount, 300.25_rs);

    // Only whole rupees and days are typed.
    Click(form, "cmdEditCancel");
    Type(form, "txtESIFixedDeductionAmount", "99.5");
    EXPECT_EQ(Text_Of(form, "txtESIFixedDeductionAmount"), QString("99."));
}

TEST_F(EmployeeWindowTest, NewLeavesThePayPreviewEmptyUntilThePayIsTyped)
{
    Add_Employee({.SlNo = 1,
                  .Name = "Asha",
                  .Age = "30",
                  .Designation = "Clerk",
                  .BasicPay = 11'000,
                  .DA = 1100,
                  .GrossSalary = 12'100});
    auto& form = Open<frmEmployeeDetails>();
    // Asha's 1,100 and 12,100 must not linger in the new entry, nor may zeros stand there before
    // any pay is typed.
    Click(form, "cmdNewSave");
    for (const char* preview : {"lblDA_Amount", "lblHRA_Amount", "lblGrossSalary", "txtIncomeTax"})
        EXPECT_EQ(Text_Of(form, preview), "") << preview;
    Type(form, "txtBasicPay", "9000");
    // With no percentages typed lblDA_Amount is 0.00 and the gross equals the basic pay. The blank
    // before the bar is part of the label's text.
    EXPECT_EQ(Text_Of(form, "lblDA_Amount") + u'|' + Text_Of(form, "lblGrossSalary"), "0.00 |9000");
}

TEST_F(EmployeeWindowTest, RefusesEachMissingEntryInTurn)
{
    Add("Asha", 1);
    auto& form = Open<frmEmployeeDetails>();
    Click(form, "cmdNewSave");
    // A name of blanks counts as empty. The emptied date of birth leaves no age, and the date of
    // joining gives the later check its lower limit.
    Type_All(form, {{"txtName", "  "}, {"dtpDOB", ""}, {"dtpDOJ", "10/07/2024"}});
    Click(form, "chkIncomeTaxApplicable");
    // Ticking chkIsResigned afterwards takes this tick away again, as the saved IsTransfered
    // shows.
    Click(form, "chkIsTransfered");
    Click(form, "chkIsResigned");
    Type(form, "dtpDOR", "16/07/2024");
    // One row per click of Save: the message, the control that gets the focus, and the text that
    // puts right this one point, so that the next click stops at the next. The dates show both
    // limits: 16 July is after today, 9 July is before the joining on the 10th, and today itself
    // passes.
    const struct {
        const char* refusal;
        const char* control;
        const char* correction;
    } steps[] = {
        {"Serial No. should not be Empty", "txtSlNo", "1"},
        {"Serial No. already Used", "txtSlNo", "2"},
        {"Name should not be Empty", "txtName", "Meena"},
        {"Invalid Age.", "txtAge", "25"},
        {"Designation should not be Empty", "cboDesignation", "Weaver"},
        {"Insurance No. should not be empty.", "txtESINo", "E1"},
        {"PF Account No. should not be empty.", "txtPFAccNo", "P1"},
        {"PAN No. should not be empty.", "txtPAN", "PAN1"},
        {"Invalid Resigned/Transfered Date", "dtpDOR", "09/07/2024"},
        {"Invalid Resigned/Transfered Date", "dtpDOR", "15/07/2024"},
    };
    for (const auto& step : steps) {
        prompts.Expect(step.refusal);
        Click(form, "cmdNewSave");
        EXPECT_EQ(Focused(form), step.control);
        Type(form, step.control, step.correction);
    }
    // PF is switched off after P1 was typed; the number is then not saved.
    Click(form, "chkPFApplicable");
    Save(form);
    const Employee saved = Load_Employee(session, 2).employee;
    EXPECT_EQ(saved.DOR, QDate(2024, 7, 15));
    EXPECT_FALSE(saved.IsTransfered);
    EXPECT_EQ(saved.PFAccountNo, "");
}

TEST_F(EmployeeWindowTest, AFailedSaveWritesNothingAndKeepsWhatWasTyped)
{
    auto& form = Open<frmEmployeeDetails>();
    Enter_New(form, "1");
    // The failure sits in one of the nominee tables, and the tables for the employee and the
    // family must still be empty: the save is all or nothing.
    Fail_On("Employee_ESI_NomineeDetails");
    prompts.Answer_Yes(question);
    prompts.Expect("Employee Details: Error in SaveFields_ESINominee()...");
    Click(form, "cmdNewSave");
    EXPECT_THAT(employeeTable.Select(Db()), IsEmpty());
    EXPECT_THAT(familyTable.Select(Db()), IsEmpty());
    EXPECT_EQ(Text_Of(form, "txtName"), "Meena");
    prompts.Expect("Save or Cancel the Changes");
    EXPECT_FALSE(form.close());
}

TEST_F(EmployeeWindowTest, BrowsesAndSearchesTheChosenStatusBySerialNumber)
{
    // Added out of order, because browsing goes by serial number: Asha 10, Babu 20, Chitra 30.
    // Gone left on 1 May and falls outside the chosen status, so there are three.
    Add("Chitra", 30);
    Add("Asha", 10);
    Add("Gone", 40, {2024, 5, 1});
    Add("Babu", 20);
    session.gsEmployeeStatus = workingStatus;
    auto& form = Open<frmEmployeeDetails>();
    const auto shown = [&] { return Text_Of(form, "txtName") + u' ' + Text_Of(form, "lblRecPosition"); };
    EXPECT_EQ(shown(), "Chitra 3/3");
    prompts.Expect("Last Employee Record");
    Click(form, "cmdNext");
    Click(form, "cmdPrevious");
    EXPECT_EQ(shown(), "Babu 2/3");
    Click(form, "cmdPrevious");
    prompts.Expect("First Employee Record");
    Click(form, "cmdPrevious");

    // No working employee's name starts with Gone, and the list then still offers Asha in its
    // first row. Ba brings Babu there.
    for (const auto& [prefix, expected] : {std::pair("Gone", "Asha 1/3"), std::pair("Ba", "Babu 2/3")}) {
        prompts.Expect_Modal("frmList", [prefix = prefix](QWidget& list) {
            Type(list, "txtName", prefix);
            Click_Cell(list, "lvwWorkers", 0, 1);
            Click(list, "cmdSelect");
        });
        Click(form, "cmdSearch");
        EXPECT_EQ(shown(), expected);
    }

    // Removed behind the window's back: it still counts three, finds no row for the third, and
    // shows an empty name and nothing to edit.
    Db().Execute("DELETE FROM Employees WHERE Name = 'Chitra'");
    prompts.Expect("Employee Details: Error in FillFields_Main()...");
    Click(form, "cmdLast");
    EXPECT_EQ(shown(), " 3/3");
    EXPECT_FALSE(Find(form, "cmdEditCancel").isEnabled());
}

TEST_F(EmployeeWindowTest, DeletesAnEmployeeWhomNothingElseRefersTo)
{
    const int used = Add("Asha", 1);
    // A family row belongs to the employee and is deleted with him, while a row in AdvanceDetails
    // stops the deletion before the question is asked.
    familyTable.Insert(Db(), EmployeeFamily{.EmployeeID = Add("Babu", 2)});
    Db().Execute("INSERT INTO AdvanceDetails (ID, EmployeeID) VALUES (1, ?)", {used});
    auto& form = Open<frmEmployeeDetails>();
    prompts.Answer_Yes("Do you want Delete Employee details?");
    Click(form, "cmdDelete");
    EXPECT_THAT(familyTable.Select(Db()), IsEmpty());
    EXPECT_EQ(Text_Of(form, "txtName"), "Asha");
    prompts.Expect("Employee Details is used in AdvanceDetails.");
    Click(form, "cmdDelete");
    EXPECT_EQ(employeeTable.Select(Db()).size(), 1U);
}

TEST_F(EmployeeWindowTest, EnterLeadsThroughEveryPageToSave)
{
    auto& form = Open<frmEmployeeDetails>();
    Click(form, "cmdNewSave");
    QStringList stops;
    // The limit ends the loop if Enter gets stuck somewhere on the way.
    for (int presses = 0; presses < 150 && Focused(form) != "cmdNewSave"; ++presses) {
        EXPECT_TRUE(form.focusWidget()->isVisible()) << Focused(form).toStdString();
        // Some controls, such as the grids, take several Enters and count as one stop.
        if (!stops.endsWith(Focused(form)))
            stops << Focused(form);
        Press(form, Qt::Key_Return);
    }
    EXPECT_EQ(Focused(form), "cmdNewSave");
    EXPECT_EQ(Find<QTabWidget>(form, "SSTab1").currentIndex(), 0);
    // Stretches of the route, not all of it; within each the order has to be exact and without a
    // gap.
    for (const char* run :
         {"txtSlNo txtOrderingNo txtName", "cboDepartment cboDesignation txtNatureofWork",
          "txtESINo txtPFAccNo", "chkIncomeTaxApplicable txtAadhaarNo txtBasicPay",
          "txtSpecialAllowance txtIncomeTax",
          "sprAllowance chkIsResigned chkIsTransfered txtReasonforResignation sprFamily sprPFNominee "
          "sprPensionNomine sprESINominee sprESINominee_2 sprAttach"})
        EXPECT_THAT(stops.join(u' ').toStdString(), testing::HasSubstr(run));
}

TEST_F(EmployeeWindowTest, ClientsHaveTheirOwnBoxesAndSerialNumbers)
{
    Add("Asha", 41);
    // Client names are compared without regard to case: q.t.lareno has the food box, as Q.T.LARENO
    // does above. Corvellan is offered 42, one more than Asha's 41, while the first two start with
    // an empty serial number.
    const struct {
        const char* client;
        bool hasFood;
        bool hasTurnOver;
        const char* serial;
    } cases[] = {
        {"q.t.lareno", true, false, ""}, {"HALVERIN", false, true, ""}, {"Corvellan", false, false, "42"}};
    for (const auto& c : cases) {
        session.gsClientName = c.client;
        auto& form = Open<frmEmployeeDetails>();
        Click(form, "cmdNewSave");
        EXPECT_EQ(Text_Of(form, "txtSlNo"), c.serial);
        // isHidden tells whether the box itself was hidden; a box on a tab page that is not in
        // front would not be visible either.
        EXPECT_EQ(Find(form, "txtFood_Allowance").isHidden(), !c.hasFood);
        EXPECT_EQ(Find(form, "cboTurnOver_Allowance_Type").isHidden(), !c.hasTurnOver);
        // An open entry would make close() refuse. Settle lets pending events run before the next
        // client's window is opened.
        form.Close_Now();
        Settle();
    }
}

TEST_F(EmployeeWindowTest, StatusClosesTheWindowBeforeItAsksForANewOne)
{
    QString command;
    // Connected before the click, for the check belongs at the moment of the request: the command
    // asks for a new window, and the old one must be gone by then.
    QObject::connect(&workspace, &Workspace::Command_Requested, [&](const QString& name) {
        EXPECT_THAT(workspace.Forms(), IsEmpty());
        command = name;
    });
    Click(Open<frmEmployeeDetails>(), "cmdStatus");
    EXPECT_EQ(command, "mnuEmployeeDetails");
}

TEST_F(EmployeeWindowTest, PrintsTheShownEmployee)
{
    Add("Asha", 2);
    Add("Babu", 1);
    Click(Open<frmEmployeeDetails>(), "cmdPrint");
    const frmReport* viewer = workspace.Find<frmReport>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->Shown_Report().Page_Count(), 1);
    EXPECT_THAT(viewer->Shown_Report().Texts(0), testing::IsSupersetOf({"A & B MILLS", "Asha", "Clerk"}));
}

TEST_F(EmployeeWindowTest, AChosenTabStaysChosenWhileEditing)
{
    auto& form = Open<frmEmployeeDetails>();
    Click(form, "cmdNewSave");
    auto& strip = *Find<QTabWidget>(form, "SSTab1").tabBar();
    // Goes forwards and backwards. The focus has to follow to the chosen page, for a control left
    // behind on another page would still get the keys.
    for (const int page : {5, 1, 3, 0, 2}) {
        strip.setCurrentIndex(page);
        EXPECT_EQ(strip.currentIndex(), page);
        EXPECT_TRUE(Find<QTabWidget>(form, "SSTab1").widget(page)->isAncestorOf(form.focusWidget()));
    }
}

TEST_F(EmployeeWindowTest, SavingByTheAccessKeyTakesTheCellThatIsBeingTyped)
{
    auto& form = Open<frmEmployeeDetails>();
    Enter_New(form, "1");
    Find<QTabWidget>(form, "SSTab1").setCurrentIndex(2);
    Find<GridView>(form, "sprFamily").Focus_Cell(0, 0);
    // Starts the cell's editor, which is still open when the save comes.
    Press(form, Qt::Key_7);
    prompts.Answer_Yes(question);
    // Unlike a click, an access key leaves the focus where it is, so it is up to the save itself
    // to close the editor and take the 7.
    QShortcutEvent accessKey(QKeySequence(Qt::ALT | Qt::Key_S), 0);
    QApplication::sendEvent(&Find(form, "cmdNewSave"), &accessKey);
    EXPECT_EQ(Load_Employee(session, 1).family.members[0].Name, "7");
}

TEST_F(EmployeeWindowTest, AnEntryGoesOnWhereItWasInterrupted)
{
    auto& form = Open<frmEmployeeDetails>();
    Click(form, "cmdNewSave");
    Type(form, "txtPresAddress", "Mill Road");
    Press(form, Qt::Key_Return);
    // What Qt sends when the user switches to another program and back. The cursor must stay in
    // the second line: were the text selected again, the 7 would replace it.
    for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent otherProgram(type, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(form.focusWidget(), &otherProgram);
    }
    Press(form, Qt::Key_7);
    EXPECT_EQ(Text_Of(form, "txtPresAddress"), "Mill Road\n7");

    // An Enter from before the grid was left is not the first of two.
    Type_Cell(form, "sprFamily", 0, 0, "Ravi");
    // Leaves the grid and comes back. Of two Enters in a row the second leads out of the grid;
    // this trip in between starts the count again.
    Press(form, Qt::Key_Backtab);
    Press(form, Qt::Key_Tab);
    Press(form, Qt::Key_Return);
    EXPECT_EQ(Focused(form), "sprFamily");
}

// A date of birth typed wrong stays in its cell, marked, until it is mended; Esc or Cancel throws it away.
TEST_F(EmployeeWindowTest, ADateCellTypedWrongStaysUntilItIsMendedOrThrownAway)
{
    Add("Asha", 1);
    auto& form = Open<frmEmployeeDetails>();
    Click(form, "cmdEditCancel");
    // Kept means that the editor has the focus, its whole text is selected for typing over, and
    // the tip with the accepted forms is up.
    const auto expectKept = [](const char* after) {
        SCOPED_TRACE(after);
        const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && editor->objectName() == "cellEditor");
        EXPECT_EQ(editor->selectedText(), "3113");
        EXPECT_EQ(QToolTip::text(), "Type the date day first, as 01/04/2026, 01042026 or 010426.");
    };
    const auto clickOn = [](QWidget& control, QPoint place) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, place);
        Settle();
    };
    auto& family = Find<GridView>(form, "sprFamily");
    // 3113 has neither the six nor the eight digits of a date without slashes.
    Type_Cell(form, "sprFamily", 0, 1, "3113");
    expectKept("Enter");
    Press(form, Qt::Key_Tab);
    expectKept("Tab");
    clickOn(*family.viewport(), family.visualRect(family.model()->index(2, 0)).center());
    expectKept("a click on another cell");
    EXPECT_EQ(family.currentIndex(), family.model()->index(0, 1));
    auto& save = Find(form, "cmdNewSave");
    clickOn(save, save.rect().center()); // Would ask whether to save.
    expectKept("Save");

    // Replaces the selected 3113; the two-digit 75 is read as 1975.
    QTest::keyClicks(QApplication::focusWidget(), "310375");
    Press(form, Qt::Key_Return);
    EXPECT_EQ(family.Text_At(0, 1), "31/03/1975");
    EXPECT_EQ(family.currentIndex(), family.model()->index(0, 2)) << "Enter moves on";

    Type_Cell(form, "sprFamily", 1, 1, "3113");
    // Esc throws away the text alone: the cell is empty as before, and the focus returns to the
    // grid.
    Press(form, Qt::Key_Escape);
    EXPECT_EQ(family.Text_At(1, 1), "");
    EXPECT_EQ(Focused(form), "sprFamily");
    Type_Cell(form, "sprFamily", 1, 1, "3113");
    // Cancel gets past the bad cell where Save did not. It drops the whole change, the good date
    // in row 0 too.
    Click(form, "cmdEditCancel");
    EXPECT_EQ(Text_Of(form, "cmdNewSave"), "&New");
    EXPECT_EQ(family.Text_At(0, 1), "");
}
