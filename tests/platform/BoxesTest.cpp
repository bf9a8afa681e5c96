#include "platform/ui/Bindings.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Window.h"
#include "platform/values/Choice.h"
#include "support/Driving.h"

#include <QTest>

#include <gmock/gmock.h>

class BoxesTest : public testing::Test {
protected:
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
    Type(window, "txtAmount", "-1a23456.7.89");
    EXPECT_EQ(txtAmount->Value(), 1234.78_rs);
    txtAmount->selectAll();
    txtAmount->insert("12 rupees");
    EXPECT_EQ(txtAmount->Value(), 1234.78_rs);

    Type(window, "txtAmount", "");
    Press(window, Qt::Key_Return);
    EXPECT_TRUE(txtAmount->Is_Empty());
    EXPECT_EQ(Focused(window), "dtpDate");
}

TEST_F(BoxesTest, ADateBoxGoesBackToItsLastDate)
{
    Type(window, "dtpDate", "1/4/2024\n");
    Type(window, "dtpDate", "31/02/2024\n");
    EXPECT_EQ(dtpDate->text(), "01/04/2024");
}

TEST_F(BoxesTest, AMemoKeepsToItsLengthAndMovesOnAtTheSecondEnter)
{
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
    EXPECT_THAT(Column_Of(window, "lvwNames", 0), testing::ElementsAre("n/a", "-100", "-5", "2", "10"));
    lvwNames->Sort_ListView(0, GridView::SortOrder::Toggle);
    EXPECT_EQ(lvwNames->At(0).text, "10");
    EXPECT_EQ(lvwNames->Current()->text, "2");
}

TEST_F(BoxesTest, ARowReachedByTheRightButtonCountsAsChosen)
{
    lvwNames->Set_Rows({{"1"}, {"2"}});
    QList<int> chosen;
    QObject::connect(lvwNames, &GridView::Row_Chosen, [&](int row) { chosen << row; });
    Click_Cell(window, "lvwNames", 0, 0);
    QTest::mouseClick(lvwNames->viewport(), Qt::RightButton, {},
                      lvwNames->visualRect(lvwNames->model()->index(1, 0)).center());
    EXPECT_THAT(chosen, testing::ElementsAre(0, 1));
}
