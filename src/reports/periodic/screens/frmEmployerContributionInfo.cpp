/*
 * Shows a firm's monthly contribution records and a total for each money column. While the
 * constructor lays out the window, Total_Of makes each total box and notes which column it adds
 * up. Every search then goes through Fill_Monthly_List, which puts the rows in the grid and either
 * calculates the noted totals or resets them. A new total needs one more Total_Of call in the
 * layout, and no change to the calculation.
 */
#include "reports/periodic/screens/frmEmployerContributionInfo.h"

#include "platform/ui/Layout.h"

List<MonthlyRecord>* frmEmployerContributionInfo::Setup_List_Columns()
{
    using C = GridColumn<MonthlyRecord>;
    // The year is taken from the date that also gives the month name, so the two columns cannot
    // disagree.
    const auto year = [](const MonthlyRecord& row) { return row.WageDate.year(); };
    const std::vector columns{
        C::Date("Month", 1100, &MonthlyRecord::WageDate, u"MMMM").Stretching(),
        C::Number("Year", 600, year, plain).Aligned(Qt::AlignHCenter),
        C::Number("Employees", 800, &MonthlyRecord::TotalWorkers, plain).Aligned(Qt::AlignLeft),
        C::Number("Net Salary", 1200, &MonthlyRecord::TotalNetSalary, plain),
        C::Number("Net Pay", 1200, &MonthlyRecord::TotalNetPay, plain),
        C::Number("ESI", 1000, &MonthlyRecord::TotalOESI, plain),
        C::Number("A.1(O)", 950, &MonthlyRecord::TotalAccNo1O, plain),
        C::Number("A.1(W)", 950, &MonthlyRecord::TotalAccNo1W, plain),
        C::Number("A.2", 850, &MonthlyRecord::TotalAccNo2, plain),
        C::Number("A.10", 950, &MonthlyRecord::TotalAccNo10, plain),
        C::Number("A.21", 850, &MonthlyRecord::TotalAccNo21, plain),
        C::Number("A.22", 800, &MonthlyRecord::TotalAccNo22, plain),
    };
    auto* list = new List<MonthlyRecord>("lvwMonthlyRecords", columns);
    list->Set_Visible_Rows(12);
    return list;
}

frmEmployerContributionInfo::frmEmployerContributionInfo(Session& session)
    : EnquiryScreen(session, "Employer Contribution Information")
{
    using M = MonthlyRecord;
    // lblTotalEmployees is placed directly and not through Total_Of, because it is a head count
    // with a format of its own.
    const Form totals{2,
                      {{"Total Accumulated Employees", lblTotalEmployees},
                       {"Total Acc. No. 1 (W)", Total_Of(&M::TotalAccNo1W, "lblTotalAccNo1W")},
                       {"Total Net Salary", Total_Of(&M::TotalNetSalary, "lblTotalNetSalary")},
                       {"Total Acc. No. 2", Total_Of(&M::TotalAccNo2, "lblTotalAccNo2")},
                       {"Total Net Pay ", Total_Of(&M::TotalNetPay, "lblTotalNetPay")},
                       {"Total Acc. No. 10", Total_Of(&M::TotalAccNo10, "lblTotalAccNo10")},
                       {"Total ESI", Total_Of(&M::TotalOESI, "lblTotalESI")},
                       {"Total Acc. No. 21", Total_Of(&M::TotalAccNo21, "lblTotalAccNo21")},
                       {"Total Acc. No. 1 (O)", Total_Of(&M::TotalAccNo1O, "lblTotalAccNo1O")},
                       {"Total Acc. No. 22", Total_Of(&M::TotalAccNo22, "lblTotalAccNo22")}}};
    const Column search{
        Form{{"From:", Row{cmbFromMonth, cmbFromYear}}, {"To:", Row{cmbToMonth, cmbToYear}}},
        Row{Stretch{}, cmdShow, cmdAll},
    };
    Column{
        Row{Expand{Form{{"Firm Name:", lblFirmName}}, 2}, Stretch{}, cmdClose},
        Row{Expand{totals}, Group{"Search", search}},
        Expand{lvwMonthlyRecords},
    }
        .Attach_To(this);
}

ValueLabel* frmEmployerContributionInfo::Total_Of(Currency MonthlyRecord::*column, const QString& name)
{
    // Pairs the column with its box, so that Calculate_Totals and Clear_Totals can go through all
    // of them in one loop. Call it once for each box, while the window is being built.
    amountTotals.push_back({column, Total_Box(name)});
    return amountTotals.back().box;
}

void frmEmployerContributionInfo::Load()
{
    // The base class loads first, then the window fills itself with every saved month without
    // waiting for a click on a search button.
    EnquiryScreen::Load();
    Show_All();
}

void frmEmployerContributionInfo::Fill_Monthly_List(EnquiryRange range)
{
    // The grid is the one place where the rows are kept. The test below and the totals both read
    // them from there, so it must be filled first.
    lvwMonthlyRecords->Set_Rows(Load_Contribution_History(session.Working_Database(), firmID, range));
    if (lvwMonthlyRecords->Rows().empty())
        Clear_Totals();
    else
        Calculate_Totals();
}

void frmEmployerContributionInfo::Calculate_Totals()
{
    const std::vector<MonthlyRecord>& months = lvwMonthlyRecords->Rows();
    // Adds the heads of each month, so a person counts once per month: 20 workers in each of 12
    // months give 240, not 20.
    const Currency employees = Total_As_Shown(months, &MonthlyRecord::TotalWorkers);
    // A sum of 0 over existing months leaves just the space, whereas Clear_Totals writes a 0 when
    // there are no months.
    lblTotalEmployees->setText((employees == 0 ? QString() : Format_Plain(employees)) + u' ');
    for (const auto& [column, box] : amountTotals)
        box->setText(Format_Amount(Total_As_Shown(months, column)) + u' ');
}

void frmEmployerContributionInfo::Clear_Totals()
{
    lblTotalEmployees->setText("0");
    for (const AmountTotal& total : amountTotals)
        total.box->setText(".00");
}
