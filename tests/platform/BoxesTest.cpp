/*
 * Checks the input boxes and the list by themselves, in a bare window without a database. Each
 * test types or clicks as a user would, then looks at the value, the text and where the focus
 * went. Return moves on in the order in which the fixture lays the boxes out, so the expected
 * focus depends on that order.
 */
#include "platform/ui/Bindings.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Window.h"
#include "platform/values/Choice.h"
#include "support/Driving.h"

#include <QTest>
#include <QToolTip>

#include <gmock/gmock.h>

class BoxesTest : public testing::Test {
protected:
    // The boxes below are initialised before this body runs, so the column can already take them.
    // The window is activated last, because key and focus checks need an active window.
    BoxesTest()
    {
        Column{txtAmount, dtpDate, txtMemo, lvwNames}.Attach_To(&window);
        Activate(window);
    }

    Window window{"Boxes"};
    NumberBox* const txtAmount = new NumberBox("txtAmount", {.maximum = 9999});
    DateBox* const dtpDate = new DateBox("dtpDate");
    MemoBox* const txtMemo = new MemoBox("txtMemo", 8);
    List<Choice>* const lvwNames = new List<Choice>(
        "lvwNames", {GridColumn<Choice>::Text("No.", 900, &Choice::text).Sorted_As_Number()});
};

TEST_F(BoxesTest, ANumberBoxRefusesWhatIsNoNumberInItsRange)
{
    // Each key is judged alone: the minus and the a are refused, 5 would pass the maximum of 9999
    // and so would 6, the second point is refused, and 9 would be a third decimal. That leaves
    // 1234.78.
    Type(window, "txtAmount", "-1a23456.7.89");
    EXPECT_EQ(txtAmount->Value(), 1234.78_rs);
    txtAmount->selectAll();
    // An insertion is taken whole or not at all: the 12 is not picked out, and the selected text
    // stays.
    txtAmount->insert("12 rupees");
    EXPECT_EQ(txtAmount->Value(), 1234.78_rs);

    Type(window, "txtAmount", "");
    Press(window, Qt::Key_Return);
    EXPECT_TRUE(txtAmount->Is_Empty());
    EXPECT_EQ(Focused(window), "dtpDate");
}

TEST_F(BoxesTest, ADateBoxReadsDigitsAloneAndKeepsATextThatIsNoDateToBeMended)
{
    struct Case {
        const char* typed;
        const char* shown; // None when the text is refused with `tip`.
        const char* tip = nullptr;
    };
    const char* const dayFirst = "Type the date day first, as 01/04/2026, 01042026 or 010426.";
    // The refused cases come first, so each must leave this date in place; the accepted ones then
    // replace it.
    dtpDate->Set_Date({2026, 12, 29});
    for (const auto& [typed, shown, tip] :
         {Case{"31/02/2026", nullptr, "February 2026 has no day 31."},
          Case{"29022025", nullptr, "February 2025 has no day 29."},
          Case{"310426", nullptr, "April 2026 has no day 31."}, Case{"0104202", nullptr, dayFirst},
          Case{"01/04/26", nullptr, dayFirst}, Case{"00/04/2026", nullptr, dayFirst},
          Case{"01/13/2026", nullptr, dayFirst}, Case{"", nullptr, dayFirst},
          Case{"01/01/1899", nullptr, "Type a date from 01/01/1900 to 31/01/2200."},
          Case{"01042026", "01/04/2026"}, Case{"150375", "15/03/1975"}, Case{"050426", "05/04/2026"},
          Case{"1.4.2026", "01/04/2026"}}) {
        SCOPED_TRACE(typed);
        const QDate before = dtpDate->Date();
        Type(window, "dtpDate", typed);
        Press(window, Qt::Key_Return);
        if (shown) {
            EXPECT_EQ(dtpDate->text(), shown);
            EXPECT_EQ(Focused(window), "txtMemo");
        } else {
            EXPECT_EQ(Focused(window), "dtpDate");
            EXPECT_EQ(dtpDate->selectedText(), typed);
            EXPECT_EQ(QToolTip::text(), tip);
            EXPECT_EQ(dtpDate->Date(), before);
        }
    }
}

TEST_F(BoxesTest, DigitsTypedOverTheDateShownStartANewOneWhereverTheCaretStands)
{
    dtpDate->setFocus();
    // Before, inside and after the ten characters shown: the first digit has to replace the whole
    // date each time.
    for (const int caret : {0, 4, 10}) {
        dtpDate->Set_Date({2026, 12, 29});
        dtpDate->setCursorPosition(caret);
        QTest::keyClicks(dtpDate, "01042026");
        EXPECT_EQ(dtpDate->Date(), QDate(2026, 4, 1)) << caret;
    }
    // The text is now 01042026 and still being typed, so the 7 takes the place of the 6 and does
    // not start a new date.
    Press(window, Qt::Key_Backspace);
    QTest::keyClicks(dtpDate, "7");
    EXPECT_EQ(dtpDate->text(), "01042027") << "a date being typed is typed on";
}

TEST_F(BoxesTest, ADateBoxTakesBackTheFocusFromTabAndAClickElsewhere)
{
    Type(window, "dtpDate", "31/02/2026");
    Press(window, Qt::Key_Tab);
    EXPECT_EQ(Focused(window), "dtpDate");
    QTest::mouseClick(txtAmount, Qt::LeftButton);
    // The click may move the focus for a moment; pending events must run before the box has it
    // back.
    Settle();
    EXPECT_EQ(Focused(window), "dtpDate");
    EXPECT_EQ(dtpDate->selectedText(), "31/02/2026");

    Type(window, "dtpDate", "28/02/2026");
    Press(window, Qt::Key_Tab);
    EXPECT_EQ(Focused(window), "txtMemo");
}

TEST_F(BoxesTest, AMemoKeepsToItsLengthAndMovesOnAtTheSecondEnter)
{
    // A single line break is kept, as between ab and cd. The second one in a row moves the focus
    // on, and both are removed from the end.
    Type(window, "txtMemo", "ab\ncd\n\n");
    EXPECT_EQ(txtMemo->toPlainText(), "ab\ncd");
    EXPECT_EQ(Focused(window), "lvwNames");
    Type(window, "txtMemo", "0123456789");
    EXPECT_EQ(txtMemo->toPlainText(), "01234567");
}

TEST_F(BoxesTest, AListSortsByValueAndKeepsItsCurrentRecord)
{
    lvwNames->Set_Rows({{"10"}, {"-5"}, {"2"}, {"n/a"}, {"-100"}});
    lvwNames->Set_Current(2);
    lvwNames->Sort_ListView(0, GridView::SortOrder::Toggle);
    // As text, 10 would come before 2. By value it comes last, and n/a, which is no number, stands
    // before all of them.
    EXPECT_THAT(Column_Of(window, "lvwNames", 0), testing::ElementsAre("n/a", "-100", "-5", "2", "10"));
    lvwNames->Sort_ListView(0, GridView::SortOrder::Toggle);
    EXPECT_EQ(lvwNames->At(0).text, "10");
    // The current row follows its record, not its index: the 2 was set at index 2 and is at index
    // 1 after the second sort.
    EXPECT_EQ(lvwNames->Current()->text, "2");
}

TEST_F(BoxesTest, ARowReachedByTheRightButtonCountsAsChosen)
{
    lvwNames->Set_Rows({{"1"}, {"2"}});
    QList<int> chosen;
    QObject::connect(lvwNames, &GridView::Row_Chosen, [&](int row) { chosen << row; });
    Click_Cell(window, "lvwNames", 0, 0);
    // Item views get their mouse events through the viewport, so the click goes there, at the
    // centre of the second row.
    QTest::mouseClick(lvwNames->viewport(), Qt::RightButton, {},
                      lvwNames->visualRect(lvwNames->model()->index(1, 0)).center());
    EXPECT_THAT(chosen, testing::ElementsAre(0, 1));
}
