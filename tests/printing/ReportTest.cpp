#include "database/tables/Wages.h"
#include "platform/sql/Transaction.h"
#include "printing/OpenReport.h"
#include "printing/screens/ShowReport.h"
#include "printing/screens/frmReport.h"
#include "support/FileContent.h"
#include "support/InChild.h"
#include "support/MadeJpeg.h"
#include "support/PlainPng.h"
#include "support/ScreenTest.h"

#include <QBuffer>
#include <QPainter>

#include <random>

#include <sys/stat.h>

using namespace std::chrono_literals;

using testing::HasSubstr;
using testing::ThrowsMessage;

class ReportTest : public ScreenTest {
protected:
    ReportTest()
    {
        Add_Firm("A & B");
        Pay("O'Neil", "Sales", 100.25_rs, {2024, 4, 1});
        Pay("Bela", "Office", 20, {2024, 5, 1});
        Pay("Chand", "sales", 3, {2024, 6, 1});
        QDir(folder.path()).mkdir("reports");
    }

    void Pay(const QString& name, const QString& department, Currency netPay, QDate month)
    {
        const int id = Add_Employee({.Name = name, .Department = department});
        wagesRegisterTable.Insert(Db(), {.WageDate = month, .FirmID = 1, .EmployeeID = id, .NetPay = netPay});
    }

    ReportRequest Request(const QByteArray& layout, const Selection& selection = {})
    {
        Put_Content(folder.filePath("reports/test.rpt"), R"(<report><table name="WagesRegister" as="W"/>
            <table name="Employees" as="E" on="E.ID = W.EmployeeID"/><formula name="Note"/>)" +
                                                             layout + "</report>");
        return {"Test.Rpt", "WagesRegister", "Title", {}, selection};
    }

    std::string Text(const ReportRequest& request, int page = 0)
    {
        return Open_Report(session, request)->Texts(page).join(u'|').toStdString();
    }

    /// Opens reports/test.rpt in a child, its time held to 2 s on the computer's clock.
    Measured Open_For_Two_Seconds_In_Child(std::chrono::milliseconds limit)
    {
        return Measure_In_Child(limit, [&] {
            const ReportWatch watch(Computer_Clock(), {.seconds = 2});
            const Element root = Read_Template(
                "Test.Rpt", [&](const QString& file) { return session.Find_Resource("Reports/" + file); },
                watch);
            ReportData data(Db(), root, watch);
            const Report report("Test.Rpt", root, data, {}, watch);
            return QString("shown");
        });
    }

    /// The texts of the template `content`, which may include `part` as part.inc, or what was said of it, in
    /// a child.
    Measured Text_In_Child(const QByteArray& content, const QByteArray& part, std::chrono::milliseconds limit)
    {
        Put_Content(folder.filePath("reports/test.rpt"), content);
        Put_Content(folder.filePath("reports/part.inc"), part);
        return Measure_In_Child(limit, [&] {
            return QString::fromStdString(Text({"Test.Rpt", "WagesRegister"}));
        });
    }

    std::string Refusal(const ReportRequest& request)
    {
        try {
            Show_Report(session, request);
        } catch (const Failure& failure) {
            EXPECT_EQ(session.goCurrentReport, nullptr);
            return failure.what();
        }
        return "shown";
    }

    const QByteArray names = "<each><text>{E.Name}</text></each>";
    const QByteArray payList = R"(<include file="Firm.inc"/><sort>E.Department</sort>
        <header><text>{F.Name} {page}/{pages}</text></header>
        <list group="E.Department" total="All"><col head="Name">{E.Name|upper}</col>
        <col head="Pay" sum="yes">{W.NetPay}</col></list>)";
};

TEST_F(ReportTest, SelectionsChooseTheRows)
{
    const std::pair<Selection, const char*> cases[]{
        {{"{WagesRegister.NetPay}>20"}, "O'Neil"},
        {{"{WagesRegister.WageDate} in date(2024,05,01) TO Date(2024,06,01)"}, "Bela|Chand"},
        {{"{Employees.Name} = 'O''Neil' OR {Employees.ID} >= 2 AND {WagesRegister.NetPay} <> 3"},
         "O'Neil|Bela"},
        {{"ISNULL({Employees.DOR}) AND (UCASE({Employees.Department}) = 'SALES') AND "
          "{Employees.PFApplicable} = FALSE"},
         "O'Neil|Chand"},
        {{"{Employees.Name} = ?", {"x' OR 'a' = 'a"}}, ""},
        {Selection().And("{WagesRegister.NetPay} = ?", {100.25_rs}).And("{Employees.FirmID} = ?", {1}),
         "O'Neil"},
    };
    for (const auto& [selection, expected] : cases)
        EXPECT_EQ(Text(Request(names, selection)), expected) << selection.formula.toStdString();
}

TEST_F(ReportTest, AListGroupsAndTotalsAndKeepsItsHeadingsWithoutRows)
{
    EXPECT_EQ(Text(Request(payList, {"{WagesRegister.FirmID} = 1"})),
              "A & B 1/1|Name|Pay|Office|BELA|20.00|Sub Total|20.00|Sales|O'NEIL|100.25|CHAND|3.00|Sub "
              "Total|103.25|All|123.25");
    EXPECT_EQ(Text(Request(payList, {"{WagesRegister.FirmID} = 1 AND {Employees.ID} = 0"})),
              "A & B 1/1|Name|Pay|All|0.00");
}

TEST_F(ReportTest, LongListsRepeatTheirHeadsAndLoseNothing)
{
    Transaction transaction(Db());
    for (int i = 0; i < 150; ++i)
        Pay(i == 70 ? QString("word\n").repeated(200) : QString("N%1").arg(i), "Works", 1, {2024, 4, 1});
    transaction.Commit();

    const auto report = Open_Report(session, Request(payList));
    QStringList all;
    for (int page = 0; page < report->Page_Count(); ++page) {
        EXPECT_EQ(report->Texts(page).mid(0, 2),
                  (QStringList{QString("%1/%2").arg(page + 1).arg(report->Page_Count()), "Name"}));
        if (page > 0) { // Within the last group, which is headed again.
            EXPECT_EQ(report->Texts(page).at(3), "Works");
        }
        all += report->Texts(page);
    }
    EXPECT_EQ(all.count("1.00"), 150);
    EXPECT_EQ(all.count("WORD"), 200);
    EXPECT_EQ(all.last(), "273.25");
}

TEST_F(ReportTest, EachGroupCanHaveItsOwnPage)
{
    ReportRequest request = Request(R"(<column name="Twice" type="money">2 * W.NetPay</column>
        <header><text>{E.Name}</text></header><each by="E.ID" page="new">
        <text>{@Note} {Twice|0} {W.WageDate|MMM yyyy}</text><digits count="3">{n}</digits></each>)");
    request.formulas = {{"Note", "{it's}"}};
    EXPECT_EQ(Text(request, 0), "O'Neil|{it's} 201 Apr 2024|1");
    EXPECT_EQ(Text(request, 2), "Chand|{it's} 6 Jun 2024|3");
}

TEST_F(ReportTest, WhatIsWrongIsNamed)
{
    EXPECT_THAT(Refusal({"Gone.Rpt"}), HasSubstr("Gone.Rpt"));
    EXPECT_THAT(Refusal(Request("\n<text>{E.Nmae}</text>")),
                HasSubstr("Test.Rpt, line 3: unknown field E.Nmae"));
    EXPECT_THAT(Refusal(Request("<text>")), HasSubstr("line 2"));
    EXPECT_THAT(Refusal(Request("<table name='Nope' on='1'/>")), HasSubstr("unknown table Nope"));
    EXPECT_THAT(Refusal(Request(names, {"{Employees.ID} = 1; DROP TABLE Employees"})),
                HasSubstr("Bad selection"));
    ReportRequest request = Request(names);
    request.formulas = {{"note", 1}};
    EXPECT_THAT(Refusal(request), HasSubstr("no formula field note"));

    Refusal(Request("<sort>1; DELETE FROM Employees; --</sort>" + names));
    EXPECT_EQ(employeeTable.Select(Db()).size(), 3U);
}

// A pipe would hold the report, and the program, until something wrote to it.
TEST_F(ReportTest, ATemplateOrIncludedFileThatIsNoFileIsNamedUnread)
{
    const QString pipe = folder.filePath("reports/pipe.inc");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, folder.filePath("reports/piped.rpt")));
    const std::pair<ReportRequest, QString> cases[]{
        {{"Piped.Rpt", "WagesRegister"}, folder.filePath("reports/piped.rpt")},
        {Request("<include file='pipe.inc'/>" + names), pipe},
    };
    for (const auto& [request, named] : cases) {
        const ChildOutcome outcome =
            Run_In_Child(10s, [&] { return QString::fromStdString(Refusal(request)); });
        EXPECT_EQ(outcome.end, ChildOutcome::Returned);
        EXPECT_EQ(outcome.text, named + " is not a file.");
    }
}

TEST_F(ReportTest, MutatedTemplatesAndSelectionsGiveAnErrorOrAReport)
{
    std::mt19937 random(11);
    const auto mutate = [&](QByteArray text) {
        const std::size_t at = random() % text.size();
        const QByteArray borrowed = text.mid(random() % text.size(), random() % 12);
        return text.replace(at, random() % 6,
                            random() % 2 ? borrowed : QByteArray::number(int(random() % 1100)));
    };
    const QByteArray layout =
        payList + R"(<grid cols="10mm 2 1" size="8"><row><text span="2" pad="1">{sum W.PF}</text>
        <digits count="4">{count}</digits></row></grid><each page="new" keep="yes"><field label="a" labels="30">{n}</field></each>)";
    const QByteArray selection =
        "({WagesRegister.WageDate} IN Date(2024,04,01) To Date(2025,03,01) OR {Employees.Name} <> 'x')";
    int refused = 0;
    for (int round = std::max(150, 20 * qEnvironmentVariableIntValue("KELVORA_ROUNDS")); round > 0; --round) {
        try {
            std::ignore = Text(round % 2 ? Request(mutate(layout)) : Request(layout, {mutate(selection)}));
        } catch (const Failure&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(ReportTest, TheViewerKeepsTheRowsItWasHandedUntilTheNextReport)
{
    Show_Report(session, Request(R"(<each page="new"><text>{E.Name}</text></each>)"));
    frmReport& viewer = *workspace.Find<frmReport>();
    wagesRegisterTable.Delete_All(Db());
    Click(viewer, "cmdLast");
    EXPECT_EQ(Text_Of(viewer, "lblRecPosition"), "3/3");
    EXPECT_EQ(viewer.Shown_Report().Texts(2), QStringList{"Chand"});
    viewer.Shown_Report().Write_Pdf(folder.filePath("out.pdf"));
    EXPECT_TRUE(Content_Of(folder.filePath("out.pdf")).contains("/Count 3"));

    Show_Report(session, {"ActivityLog.Rpt", "ActivityLog", "Activity Log"});
    EXPECT_EQ(workspace.Forms().size(), 1U);
    EXPECT_EQ(viewer.Shown_Report().Texts(0).first(), "Activity Log");
    EXPECT_EQ(session.goCurrentReport, nullptr);
}

TEST_F(ReportTest, TheViewerTurnsPagesAndZooms)
{
    Show_Report(session, Request(R"(<each page="new"><text>{E.Name}</text></each>)"));
    frmReport& viewer = *workspace.Find<frmReport>();
    Settle();
    QWidget& paper = *Find<PageView>(viewer, "CRViewer").widget();
    const QImage first = paper.grab().toImage();
    Click(viewer, "cmdNext");
    EXPECT_NE(paper.grab().toImage(), first);
    Click(viewer, "cmdFirst");
    EXPECT_EQ(paper.grab().toImage(), first);

    Select(viewer, "cboZoom", "200%");
    EXPECT_EQ(paper.width(), 2 * first.width());
    Select(viewer, "cboZoom", "Whole Page");
    EXPECT_LT(paper.height(), viewer.height());
}

TEST_F(ReportTest, AFurtherConditionNarrowsEveryAlternative)
{
    Selection selection{"{Employees.ID} = 1 OR {Employees.ID} = 2"};
    EXPECT_EQ(Text(Request(names, selection.And("{Employees.Name} = ?", {"Bela"}))), "Bela");
}

TEST_F(ReportTest, BadSqlIsNamedWithItsLine)
{
    const std::pair<QByteArray, const char*> cases[]{
        {"<table name='Masters' as='M' on='M.Oops = 1'/>", "line 2: no such column: M.Oops"},
        {"<sort>E.Oops</sort>", "line 2: no such column: E.Oops"},
        {"<column name='X'>E.Oops</column>\n<text>{X}</text>", "line 2: no such column: E.Oops"},
        {"<column name='X'>SUM(W.NetPay)</column>\n<text>{X}</text>", "line 2: misuse of aggregate"},
    };
    for (const auto& [layout, expected] : cases)
        EXPECT_THAT(Refusal(Request(layout)), HasSubstr(expected));
}

TEST_F(ReportTest, ATableIsFoundByItsNameOrItsLocation)
{
    ReportRequest request = Request(R"(<table name="Firm" location="FirmDetails" on="Firm.ID = W.FirmID"/>
        <text>{Firm.Name}</text>)");
    for (const char* table : {"Firm", "FirmDetails"}) {
        request.table = table;
        EXPECT_EQ(Text(request), "A & B");
    }
    request.table = "firm";
    EXPECT_THAT(Refusal(request), HasSubstr("no table firm"));
}

TEST_F(ReportTest, AnOuterJoinKeepsRowsWithoutASubList)
{
    Db().Execute("INSERT INTO EmployeesAllowance (EmployeeID, AllowanceID) VALUES (2, 7), (2, 8)");
    EXPECT_EQ(Text(Request(R"(<table name="EmployeesAllowance" as="A" on="A.EmployeeID = E.ID" join="left"/>
        <each by="E.ID"><text>{E.Name}</text><each><text>{A.AllowanceID}</text></each></each>)")),
              "O'Neil|Bela|7|8|Chand");
}

TEST_F(ReportTest, APageEndsBeforeAKeptBlockAndRepeatsHeadsOverEmptyLines)
{
    EXPECT_EQ(
        Text(Request(R"(<each keep="yes"><text>{E.Name}</text><space height="100"/><text>end</text></each>)"),
             1),
        "Chand|end");
    EXPECT_EQ(Text(Request(R"(<list lines="3" height="100"><col head="Name">{E.Name}</col></list>)",
                           {"{Employees.ID} = 0"}),
                   1),
              "Name");
}

TEST_F(ReportTest, ATemplateOnlyReadsAndNeverTheUsers)
{
    // Defined on the connection by other code, as by an extension or a later engine.
    Db().Define({"Outside", 0, [](const SqlValues&) { return SqlValue(1); }});
    const QByteArray copy = folder.filePath("copy.mdb").toUtf8();
    const std::pair<QByteArray, const char*> cases[]{
        {"<column name='X'>(SELECT MIN(Password) FROM UserProfile)</column><text>{X}</text>",
         "may not read UserProfile"},
        {"<column name='X' type='number'>(SELECT COUNT(*) FROM UserProfile)</column><text>{X}</text>",
         "may not read UserProfile"},
        {"<column name='X' type='number'>EXISTS (SELECT 1 FROM UserProfile)</column><text>{X}</text>",
         "may not read UserProfile"},
        {"<lookup name='FirmDetails' as='G' where='EXISTS (SELECT 1 FROM UserProfile)'/>",
         "may not read UserProfile"},
        {"<sort>1; UPDATE Employees SET BasicPay = BasicPay * 2; --</sort>", "may not write"},
        {"<sort>1; INSERT INTO Employees (ID) VALUES (9); --</sort>", "may not write"},
        {"<column name='X'>sqlcipher_export('copy')</column><text>{X}</text>",
         "may not use sqlcipher_export()"},
        {"<column name='X'>Outside()</column><text>{X}</text>", "may not use outside()"},
        {"<table name='UserProfile' as='U' on='1'/><text>{U.UserName}</text>", "may not read UserProfile"},
        {"<sort>(SELECT UserName FROM userprofile)</sort>", "may not read UserProfile"},
        {"<column name='X'>load_extension('libz')</column><text>{X}</text>",
         "no such function: load_extension"},
        {"<sort>1; DELETE FROM Employees; --</sort>", "may not write"},
        {"<sort>1; ATTACH '" + copy + "' AS copy; --</sort>", "may not attach a file"},
        {"<lookup name='FirmDetails' as='G' where='1; PRAGMA synchronous = OFF; --'/>",
         "may not change a setting"},
        {"<sort>1; SELECT 2</sort>", "more than one statement"},
    };
    for (const auto& [layout, expected] : cases)
        EXPECT_THAT(Refusal(Request(layout + names)), HasSubstr(expected)) << layout.toStdString();
    // The engine is built without full-text search; were it there, the list would refuse it by name.
    EXPECT_THAT(
        Refusal(Request("<column name='X'>fts3_tokenizer('simple')</column><text>{X}</text>" + names)),
        HasSubstr("no such function: fts3_tokenizer"));
    EXPECT_THAT(Refusal(Request("<column name='X' type='number'>(SELECT COUNT(*) FROM pragma_table_info("
                                "'UserProfile'))</column><text>{X}</text>" +
                                names)),
                testing::AnyOf(HasSubstr("a report may not"), HasSubstr("no such table: pragma_table_info")));
    EXPECT_EQ(employeeTable.Select(Db()).size(), 3U);
    EXPECT_EQ(Db().Value<int>("PRAGMA synchronous"), 2);
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_EQ(Text(Request("<sort>E.Name DESC</sort>" + names)), "O'Neil|Chand|Bela");
}

// Calls that once brought the program down, printed its memory or held the window for minutes.
TEST_F(ReportTest, AnEngineFunctionThatAHostileTemplateCallsEndsInABoxAtOnce)
{
    // Its text would be longer than a report's texts may be: it is left empty.
    EXPECT_EQ(Text(Request(
                  "<column name='X'>printf('%.*g', 2147483647, 0.01)</column><each><text>{X}</text></each>")),
              "");
    for (const QByteArray node : {"X'000003FF'", "X'0000FFFF'"}) {
        EXPECT_THAT(Refusal(Request("<column name='X'>rtreenode(1, " + node + ")</column><text>{X}</text>")),
                    HasSubstr("no such function: rtreenode"));
    }
    EXPECT_EQ(Text(Request(names)), "O'Neil|Bela|Chand");
}

TEST_F(ReportTest, AReportThatRunsOnIsStoppedAndTheViewerKeepsItsReport)
{
    Show_Report(session, Request(R"(<each page="new"><text>{E.Name}</text></each>)"));
    frmReport& viewer = *workspace.Find<frmReport>();

    clock.tick = std::chrono::minutes(1); // Each look at the clock finds a minute gone.
    EXPECT_THAT(Refusal(Request("<column name='X' type='number'>(WITH RECURSIVE c(x) AS (SELECT 1 UNION "
                                "ALL SELECT x + 1 FROM c) SELECT MAX(x) FROM c)</column><text>{X}</text>")),
                HasSubstr("stopped after 30 seconds"));
    clock.tick = {};
    const auto opening = [&](const QByteArray& layout, const ReportLimits& limits) {
        return [=, this] { std::ignore = Open_Report(session, Request(layout), limits); };
    };
    EXPECT_THAT(opening(names, {.rows = 2}), ThrowsMessage<Failure>(HasSubstr("more than 2 rows")));
    EXPECT_THAT(opening(R"(<each page="new"><text>{E.Name}</text></each>)", {.pages = 2}),
                ThrowsMessage<Failure>(HasSubstr("more than 2 pages")));
    EXPECT_EQ(Open_Report(session, Request(names), {.rows = 3, .pages = 1})->Page_Count(), 1);
    // Values past their limit stop the report while they are read: with no page allowed, it is their limit
    // that is named, not that of the pages.
    EXPECT_THAT(opening("<column name='X'>printf('%.*c', 200000, 'a')</column><each><text>{X}</text></each>",
                        {.pages = 0, .heldBytes = 1 << 20}),
                ThrowsMessage<Failure>(HasSubstr("values would take more than 1 MiB")));

    Click(viewer, "cmdLast");
    EXPECT_EQ(viewer.Shown_Report().Texts(2), QStringList{"Chand"});
    Db().Execute("UPDATE Employees SET Name = 'Devi' WHERE ID = 2"); // The connection writes again.
    EXPECT_EQ(Text(Request(names)), "O'Neil|Devi|Chand");
}

TEST_F(ReportTest, WhatFollowsAListTakesItsLastLineAndTotalsAlongToANewPage)
{
    const QByteArray list = R"(<space height="200"/><list total="All"><col head="Name">{E.Name}</col>
        <col head="Pay" sum="yes">{W.NetPay}</col></list><space/>)";
    const auto report = Open_Report(session, Request(list + R"(<box height="30"><text>signed</text></box>)"));
    EXPECT_EQ(report->Page_Count(), 1);
    const auto tall = Open_Report(session, Request(list + R"(<box height="60"><text>signed</text></box>)"));
    ASSERT_EQ(tall->Page_Count(), 2);
    EXPECT_EQ(tall->Texts(0), (QStringList{"Name", "Pay", "O'Neil", "100.25", "Bela", "20.00"}));
    EXPECT_EQ(tall->Texts(1), (QStringList{"Name", "Pay", "Chand", "3.00", "All", "123.25", "signed"}));

    // Together they would fill a page, but not one that begins with the heads again: they stay apart.
    const auto taller =
        Open_Report(session, Request(list + R"(<box height="257"><text>signed</text></box>)"));
    ASSERT_EQ(taller->Page_Count(), 2);
    EXPECT_EQ(taller->Texts(0).mid(4), (QStringList{"Bela", "20.00", "Chand", "3.00", "All", "123.25"}));
    EXPECT_EQ(taller->Texts(1), QStringList{"signed"});
}

// A firm's logo may be large, but a template must not be able to grow a value without end.
TEST_F(ReportTest, AValueOfEightMebibytesIsReadAndOneByteMoreIsRefused)
{
    const auto longest = [&](int bytes) {
        return Request(QString("<column name='X' type='number'>length(zeroblob(%1))</column><text>{X}</text>")
                           .arg(bytes)
                           .toUtf8());
    };
    EXPECT_EQ(Text(longest(8 << 20)), "8388608");
    EXPECT_THAT(Refusal(longest((8 << 20) + 1)), HasSubstr("longer than 8388608 bytes"));
}

// A report's own functions and its limit on texts hold only while it is read.
TEST_F(ReportTest, AReportCallsOnlyTheFunctionsItIsHandedAndMakesNoEndlessText)
{
    const QByteArray doubled = "<column name='X' type='number'>Twice(W.NetPay)</column><text>{X}</text>";
    Db().Define({"Twice", 1, [](const SqlValues&) { return SqlValue(0); }});
    EXPECT_THAT(Refusal(Request(doubled)), HasSubstr("may not use twice()"));
    ReportRequest request = Request(doubled);
    request.functions.push_back({"Twice", 1, [](const SqlValues& values) {
                                     return SqlValue(2 * std::get<std::int64_t>(values[0].stored));
                                 }});
    EXPECT_EQ(Text(request), "2005000");
    EXPECT_THAT([&] { std::ignore = Db().Value<int>("SELECT Twice(1)"); },
                ThrowsMessage<Failure>(HasSubstr("no such function: Twice")));

    const QByteArray longText =
        "<column name='X' type='number'>length(hex(zeroblob(600)) || hex(zeroblob(600)))"
        "</column><text>{X}</text>";
    EXPECT_THAT([&] { std::ignore = Open_Report(session, Request(longText), {.valueBytes = 1000}); },
                ThrowsMessage<Failure>(HasSubstr("a text or picture would be longer than 1000 bytes")));
    EXPECT_THAT(
        [&] {
            std::ignore = Open_Report(session, Request("<column name='X'>zeroblob(1000000000)</column>"
                                                       "<text>{X}</text>"));
        },
        ThrowsMessage<Failure>(HasSubstr("longer than")));
    EXPECT_EQ(Text(Request(longText)), "2400");
    EXPECT_EQ(Db().Value<int>("SELECT length(zeroblob(20000000))"), 20'000'000);
}

// One call of each costs the product of its texts' lengths, and the clock is looked at only between the
// engine's steps: unbounded, none of these ended within the five seconds given.
TEST_F(ReportTest, ACallThatComparesTwoLongTextsIsRefused)
{
    const QByteArray a8M = "printf('%.*c', 8000000, 'a')";
    // trim() takes 12 bytes for each character of its second text, which the limit of 8 MiB holds.
    const QByteArray b600k = "printf('%.*c', 600000, 'b')";
    const std::pair<QByteArray, const char*> cases[]{
        {"instr(" + a8M + ", printf('%.*c', 4000000, 'a') || 'b')", "instr()"},
        {"length(replace(" + a8M + ", printf('%.*c', 4000000, 'a') || 'b', ''))", "replace()"},
        {a8M + " LIKE '%' || printf('%.*c', 49000, 'a') || 'b'", "like()"},
        {a8M + " NOT LIKE '%' || printf('%.*c', 49000, 'a') || 'b' ESCAPE '!'", "like()"},
        {a8M + " GLOB '*' || printf('%.*c', 49000, 'a') || 'b'", "glob()"},
        {"length(trim(" + a8M + ", " + b600k + " || 'a'))", "trim()"},
        {"length(ltrim(" + a8M + ", " + b600k + " || 'a'))", "ltrim()"},
        {"length(rtrim(" + a8M + ", " + b600k + " || 'a'))", "rtrim()"},
        {"length(unhex(printf('%.*c', 8000000, ' '), " + b600k + " || ' '))", "unhex()"},
    };
    for (const auto& [call, refused] : cases) {
        const ChildOutcome opened = Run_In_Child(5s, [&] {
            std::ignore = Open_Report(session, Request("<column name='X' type='number'>" + call +
                                                       "</column><each><text>{X}</text></each>"));
            return QString("shown");
        });
        EXPECT_EQ(opened.end, ChildOutcome::Threw) << refused;
        EXPECT_THAT(opened.text.toStdString(), HasSubstr(std::string(refused) + " compares two long texts"));
    }
    // Outside a report the engine's own calls are as they were, without bound.
    EXPECT_EQ(Db().Value<int>("SELECT length(replace(" + a8M + ", 'aaaaaaaaaaaaaaaa', ''))"), 0);
    EXPECT_TRUE(Db().Value<bool>("SELECT 'Abc' LIKE 'a%'"));
}

// A clerk's own template compares names as the engine does, with each form of these calls.
TEST_F(ReportTest, ATemplateComparesTextsAsTheEngineDoes)
{
    Db().Execute("UPDATE Employees SET Name = ' ' || Name || '.%_ä ' WHERE ID = 2");
    const QByteArray calls[]{
        "E.Name LIKE 'o%'",
        "E.Name LIKE '%!%%' ESCAPE '!'",
        "E.Name NOT LIKE '%_Ä%'",
        "like('%A%', E.Name)",
        "like('%A!_%', E.Name, '!')",
        "E.Name GLOB '[A-C]*'",
        "E.Name GLOB '*e*'",
        "glob('*[^a-z]*', E.Name)",
        "instr(E.Name, 'e')",
        "instr(CAST(E.Name AS BLOB), X'65')",
        "instr(E.Name, NULL)",
        "instr(E.Name, '')",
        "replace(E.Name, '.', '')",
        "replace(E.Name, '', 'x')",
        "replace(E.Name, 'e', NULL)",
        "'[' || trim(E.Name) || ']'",
        "'[' || trim(E.Name, ' .%_ä') || ']'",
        "'[' || ltrim(E.Name, ' B') || ']'",
        "'[' || rtrim(E.Name, 'ä ') || ']'",
        "hex(unhex('41 42-43', ' -'))",
        "quote(unhex('41 42', ''))",
        "hex(unhex('4142'))",
    };
    // The engine's own first, before a report has been read on the connection.
    std::vector<std::string> engine;
    for (const QByteArray& call : calls) {
        QStringList said;
        for (const QString& value : Db().Values<QString>(
                 "SELECT " + call +
                 " FROM WagesRegister AS W JOIN Employees AS E ON E.ID = W.EmployeeID ORDER BY W.rowid"))
            said << '[' + value + ']';
        engine.push_back(said.join(u'|').toStdString());
    }
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(Text(Request("<column name='X'>" + calls[i] + "</column><each><text>[{X}]</text></each>")),
                  engine[i])
            << calls[i].toStdString();
    }
}

// Each value stays within its own limit, but together they would take more than the program has: in the
// engine, which holds one text for each column of a row, or in the rows that the report holds. Either stops
// at 256 MiB.
TEST_F(ReportTest, AReportThatWouldHoldTooMuchIsStoppedWithAMessage)
{
    const auto columns = [](int count, const QByteArray& text) {
        QByteArray declared;
        QByteArray printed;
        for (int column = 0; column < count; ++column) {
            const QByteArray name = "X" + QByteArray::number(column);
            declared +=
                "<column name='" + name + "'>" + text + " || " + QByteArray::number(column) + "</column>";
            printed += "<text>{" + name + "}</text>";
        }
        return declared + "<each>" + printed + "</each>";
    };
    // A thousand texts of 8 MB that the engine works out once, before the first row; and 20 of 4 MB that it
    // makes anew for each row, each of which the report holds in 8 MB.
    for (const QByteArray& layout : {columns(1000, "printf('%.*c', 8000000, 'a')"),
                                     columns(20, "printf('%.*c', 4000000, 'a') || W.EmployeeID")}) {
        using namespace std::chrono_literals;
        const ChildOutcome opened = Run_In_Child(30s, [&] {
            QString said = "shown";
            try {
                std::ignore = Open_Report(session, Request(layout));
            } catch (const Failure& failure) {
                said = failure.description;
            }
            // The engine has its memory back, and the next report is read.
            return said + " | " + Db().Value<QString>("SELECT length(printf('%.*c', 300000000, 'a'))") +
                   " | " + QString::fromStdString(Text(Request(names)));
        });
        EXPECT_EQ(opened.end, ChildOutcome::Returned) << opened.text.toStdString();
        EXPECT_THAT(opened.text.toStdString(),
                    HasSubstr("values would take more than 256 MiB. | 300000000 | O'Neil|Bela|Chand"));
    }
}

// The pages hold their texts and pictures too, and count towards the same limit. A long value in the header,
// with the page number beside it, is a new text on each page, of which a few hundred pages would hold
// gigabytes. A logo that every page shows is one picture, counted once.
TEST_F(ReportTest, WhatThePagesHoldCountsTowardsTheLimit)
{
    QImage noise(600, 600, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random());
    QByteArray logo;
    QBuffer buffer(&logo);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(noise.save(&buffer, "PNG"));
    ASSERT_EQ(Db().Execute("UPDATE FirmDetails SET imgLogo = ?", {logo}), 1);

    const QByteArray lines =
        QByteArray("<list lines='1000'><col head='Name'>{E.Name}</col></list>").repeated(20);
    const auto outcome = [&](const QByteArray& header) {
        return Run_In_Child(60s, [&] {
            const auto report = Open_Report(session, Request("<include file='Firm.inc'/><column name='X'>"
                                                             "printf('%.*c', 8000000, 'a')</column><header>" +
                                                                 header + "</header>" + lines,
                                                             {"{WagesRegister.FirmID} = 1"}));
            return QString("%1 pages: %2").arg(report->Page_Count()).arg(report->Texts(1).join(u'|'));
        });
    };
    const ChildOutcome longHeader = outcome("<text>{X} {page}</text>");
    EXPECT_EQ(longHeader.end, ChildOutcome::Threw) << longHeader.text.toStdString();
    EXPECT_THAT(longHeader.text.toStdString(), HasSubstr("its values would take more than 256 MiB."));

    const ChildOutcome logoHeader = outcome("<image>{F.imgLogo}</image><text>{page}</text>");
    EXPECT_EQ(logoHeader.end, ChildOutcome::Returned) << logoHeader.text.toStdString();
    EXPECT_THAT(logoHeader.text.toStdString(), testing::MatchesRegex("[0-9]{3} pages: 2\\|Name"));
}

// A logo was decoded whole and then shrunk, so that one of more than 33 million pixels was too large to
// decode and never printed. It is decoded at the size it prints, and one of more pixels than any camera takes
// is not decoded at all: the printed pixels of its colour are counted.
TEST_F(ReportTest, APictureIsDecodedAtItsPrintedSizeUnlessItHasMorePixelsThanAnyCameraTakes)
{
    const auto printed = [&](QSize size) {
        EXPECT_EQ(Db().Execute("UPDATE FirmDetails SET imgLogo = ?", {Plain_Png(size, Qt::darkCyan)}), 1);
        const ChildOutcome outcome = Run_In_Child(10s, [&] {
            const auto report = Open_Report(session, Request("<include file='Firm.inc'/><header><image>"
                                                             "{F.imgLogo}</image></header>" +
                                                                 names,
                                                             {"{WagesRegister.FirmID} = 1"}));
            QImage page(400, 560, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            report->Paint(painter, 0, page.rect());
            painter.end();
            int cyan = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    cyan += page.pixel(x, y) == QColor(Qt::darkCyan).rgb();
            return QString::number(cyan);
        });
        EXPECT_EQ(outcome.end, ChildOutcome::Returned) << outcome.text.toStdString();
        return outcome.text;
    };
    EXPECT_NE(printed({600, 600}), "0");
    EXPECT_EQ(printed({6000, 6000}), printed({600, 600}));
    EXPECT_EQ(printed({20'000, 20'000}), "0");
}

// Decoding a picture takes time for each of its pixels, and a report's time was looked at only between pages:
// thirty logos of 32 million pixels on one page took 14 s, seven times the 2 s given. The decoder passes over
// the whole picture at each scan of a JPEG, and the time was looked at only after each picture: a logo of
// 4,000 x 3,000 pixels whose last scan came 20,000 times more took 186 s in a report given 30.
TEST_F(ReportTest, AReportOfManyLargePicturesIsStoppedWithinItsTime)
{
    Put_Content(folder.filePath("reports/test.rpt"), R"(<report><table name="FirmDetails" as="F"/>
        <each><image height="3">{F.imgLogo}</image></each></report>)");
    // A firm for each logo.
    const auto opened = [&](const QByteArrayList& logos) {
        Db().Execute("UPDATE FirmDetails SET imgLogo = NULL");
        for (int firm = 1; firm <= logos.size(); ++firm) {
            Db().Execute("INSERT OR IGNORE INTO FirmDetails (ID) VALUES (?)", {firm});
            Db().Execute("UPDATE FirmDetails SET imgLogo = ? WHERE ID = ?", {logos[firm - 1], firm});
        }
        return Open_For_Two_Seconds_In_Child(6s);
    };
    QByteArrayList large;
    for (int firm = 1; firm <= 30; ++firm)
        large << Plain_Png({5700, 5700}, QColor(firm, 0, 0));
    const Measured stopped[]{opened(large), opened({Jpeg_Of_Repeated_Scans({4000, 3000}, 20'000)})};
    for (const Measured& each : stopped) {
        EXPECT_EQ(each.end, ChildOutcome::Returned) << each.said;
        EXPECT_THAT(each.said, HasSubstr("stopped after 2 seconds"));
    }
}

// A template of a kilobyte whose columns each double the one before would spell out gigabytes of SQL, and
// includes of a large part, or of many small elements, would fill the memory with elements: each took from 1
// GiB to all the 4 GiB, and is now refused before the memory is spent.
TEST_F(ReportTest, ATemplateThatWouldSpellOutOrIncludeTooMuchIsRefusedBeforeItIsRead)
{
    QByteArray doubling = "<column name='C0'>'a'</column>";
    for (int level = 1; level <= 24; ++level)
        doubling += QString("<column name='C%1'>{C%2} || {C%2}</column>").arg(level).arg(level - 1).toUtf8();
    const QByteArray megabyte = "<part><text>" + QByteArray(1 << 20, 'x') + "</text></part>";
    QByteArray lists = "<part>";
    for (int list = 0; list < 300; ++list)
        lists += "<list>" + QByteArray("<col head='Name'>{E.Name}</col>").repeated(12) + "</list>";
    lists += "</part>";
    const std::tuple<QByteArray, QByteArray, const char*> cases[]{
        {doubling + "<text>{C24}</text>",
         {},
         "the column C16, with the columns it uses spelled out, would take the report's SQL past"},
        {QByteArray("<include file='part.inc'/>").repeated(200), megabyte, "together longer than 1 MiB"},
        {QByteArray("<include file='part.inc'/>").repeated(200), lists, "more than 20000 elements"},
        {QByteArray("<include file='part.inc'/>").repeated(200),
         "<part>" + QByteArray("<a w=''/>").repeated(1000) + "</part>", "more than 20000 elements"},
    };
    for (const auto& [layout, part, expected] : cases) {
        Put_Content(folder.filePath("reports/part.inc"), part);
        const Measured opened =
            Measure_In_Child(20s, [&] { return QString::fromStdString(Text(Request(layout + names))); });
        EXPECT_EQ(opened.end, ChildOutcome::Returned) << opened.said;
        EXPECT_THAT(opened.said, HasSubstr(expected));
        EXPECT_LT(opened.peakMiB, 256) << opened.said;
    }
}

// Each turn of the loop calls functions on a text of 8 MB 26 times, some 750 ms in all: looked at only every
// 10,000 steps, a report given 2 seconds ran for 32. On the computer's clock, as the time is the test.
// Whatever its calls: a loop each of whose turns is long, one expression of many long calls that runs once,
// and as many long comparisons, which call no function at all.
TEST_F(ReportTest, AReportWhoseEachTurnIsLongIsStoppedWithinASecondOfItsTime)
{
    QByteArray chained = "x";
    for (int i = 0; i < 13; ++i)
        chained = "unistr(upper(" + chained + "))";
    QByteArray calls = "CASE";
    QByteArray comparisons = "0";
    for (int i = 0; i < 2000; ++i) {
        calls += " WHEN length(upper(x || " + QByteArray::number(i) + ")) = 0 THEN 0";
        comparisons += ", x = y || " + QByteArray::number(i);
    }
    const QByteArray longTexts =
        "SELECT printf('%.*c', 8000000, 'a') AS x, printf('%.*c', 8000000, 'a') AS y";
    const struct {
        const char* what;
        QByteArray sql;
    } cases[]{
        {"a long turn",
         "WITH RECURSIVE c(n, x) AS (SELECT 1, printf('%.*c', 8000000, 'a') UNION ALL SELECT n + 1, " +
             chained + " FROM c) SELECT MAX(n) FROM c"},
        {"many calls at once", "SELECT " + calls + " END FROM (" + longTexts + ")"},
        {"many comparisons at once", "SELECT 1 IN (" + comparisons + ") FROM (" + longTexts + ")"},
    };
    for (const auto& [what, sql] : cases) {
        Request("<column name='X' type='number'>(" + sql + ")</column><text>{X}</text>");
        const Measured opened = Open_For_Two_Seconds_In_Child(4s);
        EXPECT_EQ(opened.end, ChildOutcome::Returned) << what << ": " << opened.said;
        EXPECT_THAT(opened.said, HasSubstr("stopped after 2 seconds")) << what;
    }
}

// A statement's own common table expression is no table of the file, however its rows are counted; the
// file's tables are taken for what they are, whatever the statement calls its own.
TEST_F(ReportTest, ATemplateCountsTheRowsOfItsOwnCommonTableExpressions)
{
    const std::pair<QByteArray, const char*> cases[]{
        {"WITH t AS (SELECT 1 AS x UNION ALL SELECT 2) SELECT COUNT(*) FROM t", "2"},
        {"WITH t AS (SELECT 1 AS x UNION ALL SELECT 2) SELECT COUNT(x) FROM t", "2"},
        {"WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n &lt; 3) SELECT COUNT(*) "
         "FROM c",
         "3"},
        {"WITH t AS MATERIALIZED (SELECT ID FROM Employees) SELECT COUNT(*) FROM t", "3"},
        {"WITH t AS (SELECT ID FROM Employees) SELECT COUNT(*) FROM t, t AS u", "9"},
        {"WITH t AS (SELECT 1) SELECT EXISTS (SELECT 1 FROM t)", "1"},
        {"SELECT COUNT(*) FROM Employees", "3"},
        {"WITH t AS (SELECT * FROM UserProfile) SELECT COUNT(*) FROM t", "may not read UserProfile."},
        {"WITH UserProfile AS (SELECT 1) SELECT COUNT(*) FROM UserProfile", "may not read UserProfile."},
        {"SELECT COUNT(*) FROM json_each('[1]')", "may not read json_each."},
        {"SELECT COUNT(*) FROM sqlite_master", "may not read sqlite_master."},
    };
    for (const auto& [sql, expected] : cases) {
        const ReportRequest request =
            Request("<column name='X' type='number'>(" + QByteArray(sql) + ")</column><text>{X}</text>");
        const auto said = [&] {
            try {
                return Text(request);
            } catch (const Failure& failure) {
                return failure.description.toStdString();
            }
        };
        EXPECT_THAT(said(), testing::EndsWith(expected)) << sql.toStdString();
    }
}

// The reader expands what a document type declares before the first element is seen. One entity of 4,000
// characters, used 250,000 times in a template of 754 KB, took 1.9 GB in a text and 3.8 GB in an attribute
// and ended the program; a parameter entity used 200,000 times took 1.6 GB and 28 seconds; a default
// attribute of 500 KB, given to each of 19,000 elements, took all the 4 GiB; and so would the same in another
// encoding.
TEST_F(ReportTest, ATemplateThatDeclaresADocumentTypeIsRefusedBeforeItGrows)
{
    const QByteArray big(4000, 'x');
    const QByteArray entity = "<!DOCTYPE report [<!ENTITY e '" + big + "'>]>";
    const QByteArray uses = QByteArray("&e;").repeated(250'000);
    const QByteArray start = "<report><table name='WagesRegister' as='W'/>";
    const QString wide = QString::fromLatin1(entity + start + "<text>" + QByteArray("&e;").repeated(100'000) +
                                             "</text></report>");
    const std::tuple<QByteArray, QByteArray, const char*> cases[]{
        {entity + start + "<text>" + uses + "</text></report>", {}, "Test.Rpt, line 1: "},
        {entity + start + "<field label='" + uses + "'>1</field></report>", {}, "Test.Rpt, line 1: "},
        {"<!DOCTYPE report [<!ENTITY % p \"<!ENTITY q '" + big + "'>\">" +
             QByteArray("%p;").repeated(200'000) + "]>" + start + "</report>",
         {},
         "Test.Rpt, line 1: "},
        {"<?xml version='1.0'?>\n<!-- <report> -->\n<!DOCTYPE report [<!ATTLIST text label CDATA '" +
             QByteArray(500'000, 'z') + "'>]>" + start + QByteArray("<text/>").repeated(19'000) + "</report>",
         {},
         "Test.Rpt, line 3: "},
        {"\xFF\xFE" + QByteArray(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2),
         {},
         "Test.Rpt, line 1: "},
        {"<?xml version='1.0' encoding='UTF-7'?>+ADw-!DOCTYPE report [+ADw-!ENTITY e '" + big + "'>]>" +
             start + "<text>" + uses + "</text></report>",
         {},
         "Test.Rpt, line 1: "},
        {start + "</report><!DOCTYPE report [<!ENTITY % p \"<!ENTITY q '" + big + "'>\">" +
             QByteArray("%p;").repeated(200'000) + "]>",
         {},
         "Test.Rpt, line 1: "},
        {start + "<include file='part.inc'/></report>",
         "<!DOCTYPE part [<!ENTITY own 'x'>]><part><text>&own;</text></part>", "part.inc, line 1: "},
        {"<!DOCTYPE report>\n<!DOCTYPE report SYSTEM 'r.dtd' []>" + start + "</report>",
         {},
         "Test.Rpt, line 2: "},
    };
    for (const auto& [content, part, place] : cases) {
        const Measured opened = Text_In_Child(content, part, 20s);
        EXPECT_EQ(opened.end, ChildOutcome::Returned) << place << opened.said;
        EXPECT_THAT(opened.said,
                    HasSubstr(place + std::string("a template's document type may declare nothing")));
        EXPECT_LT(opened.peakMiB, 64) << place;
    }
    // A document type that declares nothing, as some editors write one, is read: the reader fetches no
    // outside one.
    for (const QByteArray type :
         {"<!DOCTYPE report>", "<!DOCTYPE report SYSTEM \"report.dtd\">\n",
          "<!DOCTYPE report PUBLIC '-//Firm//Report//EN' 'http://example.com/r.dtd' >"}) {
        Put_Content(folder.filePath("reports/test.rpt"), type + start + "<text>shown</text></report>");
        EXPECT_EQ(Text({"Test.Rpt", "WagesRegister"}), "shown") << type.toStdString();
    }
    // What a template may write stays: the predefined entities, character references and the encoding it
    // names.
    Put_Content(folder.filePath("reports/test.rpt"),
                "<?xml version='1.0' encoding='ISO-8859-1'?>" + start +
                    "<field label='&lt;A&#66;&gt;'>caf\xE9 &amp; &#x20B9; "
                    "&quot;</field></report>");
    EXPECT_EQ(Text({"Test.Rpt", "WagesRegister"}), "<AB>|café & ₹ \"");
}

// The reader compares each attribute of a tag with all those before it, before a report's time is looked at:
// one element of 140,000 short attributes, under 1 MiB, kept the program busy for a minute before its first
// attribute was refused. No template needs more than a few attributes on one element.
TEST_F(ReportTest, ATagOfTooManyAttributesIsRefusedByItsLineBeforeItIsRead)
{
    const QByteArray letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray attributes;
    for (int count = 0; count < 140'000; ++count) {
        QByteArray name(1, letters[count % 52]);
        for (int rest = count / 52; rest > 0; rest /= 62)
            name += letters[rest % 62];
        attributes += (count % 5000 == 0 ? "\n " : " ") + name + "=''";
    }
    const QByteArray start = "<report><table name='WagesRegister' as='W'/>\n";
    const std::tuple<QByteArray, QByteArray, const char*> cases[]{
        {start + "<!-- a <tag> -->\n<text" + attributes + ">x</text></report>", {}, "Test.Rpt, line 3: "},
        {start + "<text/><text" + attributes + "/></report>", {}, "Test.Rpt, line 2: "},
        {start + "<include file='part.inc'/></report>", "<part>\n\n<text" + attributes + "/></part>",
         "part.inc, line 3: "},
        {"<report" + attributes + "></report>", {}, "Test.Rpt, line 1: "},
        {"<?xml version='1.0'?>\n<report" + attributes + "></report>", {}, "Test.Rpt, line 2: "},
    };
    for (const auto& [content, part, place] : cases) {
        const Measured opened = Text_In_Child(content, part, 10s);
        EXPECT_EQ(opened.end, ChildOutcome::Returned) << place << opened.said;
        EXPECT_THAT(opened.said,
                    HasSubstr(place + std::string("a tag may not be longer than 4096 characters")));
        EXPECT_LT(opened.milliseconds, 1000) << place;
    }
    // A long comment, text or value is no tag.
    Put_Content(folder.filePath("reports/test.rpt"),
                start + "<!-- " + QByteArray(100'000, 'x') + " -->\n<field label='" + QByteArray(4000, 'y') +
                    "'>" + QByteArray(100'000, ' ') + "z</field></report>");
    EXPECT_EQ(Text({"Test.Rpt", "WagesRegister"}), (QByteArray(4000, 'y') + "|z").toStdString());
}

// Each "{" that names no column was followed on to the next "}": a column of a million of them and one "}", a
// template of 1 MB, kept the program busy for 80 to 140 seconds before it was refused for its length.
TEST_F(ReportTest, AColumnOfManyBracesIsSpelledOutAtOnce)
{
    const QByteArray braces(1'000'000, '{');
    for (const QByteArray& sql : {braces + "}", braces + "Y}", "{" + braces + "{Y}}"}) {
        const Measured opened = Measure_In_Child(10s, [&] {
            return QString::fromStdString(Text(
                Request("<column name='Y'>1</column><column name='X'>" + sql + "</column><text>{X}</text>")));
        });
        EXPECT_EQ(opened.end, ChildOutcome::Returned) << opened.said;
        EXPECT_THAT(opened.said, HasSubstr("Test.Rpt, line 2")) << sql.size();
    }
    // A brace that names no column is kept, as is an outer one.
    EXPECT_EQ(Text(Request("<column name='Y'>2</column><column name='X' type='number'>length('{' || '{}') + "
                           "{Y} + length('{n}{{Y}')</column><text>{X}</text>")),
              "12");
}

// Its time counts from when it is chosen, so that reading its template, its columns and its layout are held
// to it as well as reading its rows: a template that takes a minute to read is stopped while it is read,
// before what is wrong further on is found.
TEST_F(ReportTest, AReportIsTimedFromWhenItIsChosen)
{
    clock.tick = std::chrono::minutes(1);
    for (const QByteArray layout : {"<text>", "<table name='Nope' on='1'/>", "<text>{E.Nmae}</text>"})
        EXPECT_THAT(Refusal(Request(layout)), HasSubstr("stopped after 30 seconds")) << layout.toStdString();
}
