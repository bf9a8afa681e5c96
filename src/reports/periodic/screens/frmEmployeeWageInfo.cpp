/*
 * Shows one employee's saved wages month by month, with totals of the main amounts. Pick_Employee
 * gets an ID through the session, Fill_Employee_Details reads that person and keeps the ID, and
 * Fill_Wage_List loads the months of the kept ID into the grid, from whose rows Calculate_Totals
 * adds up. Show_Range and Show_All repeat the search for the employee already held. So the ID has
 * to be set before months are loaded, and the grid filled before totals are taken.
 */
#include "reports/periodic/screens/frmEmployeeWageInfo.h"

#include "platform/ui/Layout.h"
#include "shell/screens/frmList.h"

List<WageRow>* frmEmployeeWageInfo::Setup_List_Columns()
{
    using C = GridColumn<WageRow>;
    // Month and Year are two views of the same WageDate: a date in March 2024 gives March in one
    // column and 2024 in the other.
    const auto year = [](const WageRow& row) { return row.WageDate.year(); };
    const std::vector columns{
        C::Date("Month", 1200, &WageRow::WageDate, u"MMMM"),
        C::Number("Year", 800, year, plain).Aligned(Qt::AlignLeft),
        C::Number("DailyWages", 1000, &WageRow::DailyWages, plain).Aligned(Qt::AlignLeft),
        C::Number("TotalDays", 800, &WageRow::TotalDays, plain).Aligned(Qt::AlignLeft),
        C::Number("WorkingDays", 800, &WageRow::WorkingDays, plain).Aligned(Qt::AlignLeft),
        C::Number("Net Salary", 1000, &WageRow::NetSalary, plain),
        C::Number("ESI", 800, &WageRow::ESI),
        C::Number("PF", 800, &WageRow::PF, plain),
        C::Number("Other Deduction", 800, &WageRow::OtherDeduction, plain),
        C::Number("Net Pay", 1100, &WageRow::NetPay),
        C::Number("AccNo1", 900, &WageRow::OAccNo1),
        C::Number("Acc No10", 900, &WageRow::OAccNo10),
        C::Number("Tot.Allow", 900, &WageRow::TotalAllowances),
    };
    auto* list = new List<WageRow>("lvwWageDetails", columns);
    list->Set_Visible_Rows(12);
    return list;
}

frmEmployeeWageInfo::frmEmployeeWageInfo(Session& session)
    : EnquiryScreen(session, "Employee's Wage Information")
{
    cmdList->setFixedWidth(Width_Of(cmdList, 4));
    Column{
        Form{3,
             {{"Name:", Row{Expand{lblName}, cmdList}},
              {"Firm Name:", lblFirmName},
              {"Basic:", lblBasicPay},
              {"Sl.No.:", Row{lblSlNo, "P.F.No.:", Expand{lblPFAccNo}}},
              {"Designation:", lblDesignation},
              {"Gross Salary:", lblGrossSalary}}},
        Row{Group{"Search",
                  Row{Form{2, {{"From", Row{cmbFromMonth, cmbFromYear}}, {"To", Row{cmbToMonth, cmbToYear}}}},
                      cmdShow, cmdAll}},
            Stretch{}, cmdClose},
        Row{Captioned{"Total Months", lblTotMonths}, Captioned{"Total Net Salary", lblTotNetSalary},
            Captioned{"Total ESI", lblTotESI}, Captioned{"Total PF", lblTotPF},
            Captioned{"Acc.No. 1", lblTotAccNo1}, Captioned{"Acc.No. 10", lblTotAccNo10},
            Captioned{"Total Net Pay", lblTotNetPay}},
        Expand{lvwWageDetails},
    }
        .Attach_To(this);

    // Just the pick button is connected here. The month boxes, cmdShow, cmdAll and cmdClose come
    // from the base class and are merely placed in the layout above.
    On_Click(cmdList, [this] { Pick_Employee(); });
}

void frmEmployeeWageInfo::Pick_Employee()
{
    // The list is handed nothing but the session, so this window's firm must be in it before the
    // list opens. The answer comes back the same way, in glPickedEmployeeID.
    session.glFirmID = firmID;
    if (!Show_Modal<frmList>(session))
        return;
    // Emptied before the two lookups: if either of them throws, the previous employee's months do
    // not stay under the new name.
    Clear_Wage_List();
    Fill_Employee_Details(session.glPickedEmployeeID);
    Fill_Wage_List({});
}

void frmEmployeeWageInfo::Show_Range(EnquiryRange range)
{
    // Without wages in the range the employee stays selected, so another range can be tried.
    // Fill_Wage_List has by then set the month count to 0, and it is blanked here.
    if (Fill_Wage_List(range))
        Fill_Employee_Details(employeeID);
    else
        lblTotMonths->clear();
}

void frmEmployeeWageInfo::Show_All()
{
    // Unlike a range without wages, a history without any also drops the employee, so the next
    // Show_All asks for a selection again.
    if (employeeID == 0)
        Refuse("Select Employee", cmdList);
    else if (Fill_Wage_List({}))
        Fill_Employee_Details(employeeID);
    else
        Clear_Employee_Details();
}

void frmEmployeeWageInfo::Fill_Employee_Details(int id)
{
    const std::optional<Employee> employee =
        employeeTable.First(session.Working_Database(), "WHERE ID = ?", {id});
    // employeeID changes only after the row is found. An ID without a row resets it to 0 instead
    // of leaving the former employee selected behind blank boxes.
    if (!employee) {
        Clear_Employee_Details();
        return;
    }
    employeeID = id;
    lblName->setText(employee->Name);
    lblSlNo->setNum(employee->SlNo);
    lblPFAccNo->setText(employee->PFAccountNo);
    lblDesignation->setText(employee->Designation);
    lblBasicPay->setText(Format_Plain(employee->BasicPay));
    lblGrossSalary->setText(Format_Plain(employee->GrossSalary));
}

void frmEmployeeWageInfo::Clear_Employee_Details()
{
    employeeID = 0;
    for (ValueLabel* box : {lblName, lblSlNo, lblPFAccNo, lblDesignation, lblBasicPay, lblGrossSalary})
        box->clear();
    Clear_Period();
}

bool frmEmployeeWageInfo::Fill_Wage_List(EnquiryRange range)
{
    std::vector<WageRow> rows = Load_Wage_History(session.Working_Database(), employeeID, range);
    // No rows is a normal answer, not an error: the old months and totals go, and the caller
    // decides from false what happens to the employee's details.
    if (rows.empty()) {
        Clear_Wage_List();
        return false;
    }
    lvwWageDetails->Set_Rows(std::move(rows));
    // Has to follow Set_Rows, because the totals are read back from the grid and not from the
    // moved vector.
    Calculate_Totals();
    return true;
}

void frmEmployeeWageInfo::Clear_Wage_List()
{
    lvwWageDetails->Set_Rows({});
    lblTotMonths->setNum(0);
    for (ValueLabel* box : {lblTotNetSalary, lblTotESI, lblTotPF, lblTotAccNo1, lblTotAccNo10, lblTotNetPay})
        box->clear();
}

void frmEmployeeWageInfo::Calculate_Totals()
{
    // Each format below repeats the one its column has in Setup_List_Columns, since its decimals
    // also go into the sum: NetSalary and PF are plain, the other four use the default. Change a
    // column's format and its total must change too.
    const auto total = [this](Currency WageRow::*column, const NumberFormat& format = {}) {
        return format.Text_Of(Total_As_Shown(lvwWageDetails->Rows(), column, format.decimals));
    };
    lblTotMonths->setNum(lvwWageDetails->Row_Count());
    lblTotNetSalary->setText(total(&WageRow::NetSalary, plain));
    lblTotESI->setText(total(&WageRow::ESI));
    lblTotPF->setText(total(&WageRow::PF, plain));
    lblTotAccNo1->setText(total(&WageRow::OAccNo1));
    lblTotAccNo10->setText(total(&WageRow::OAccNo10));
    lblTotNetPay->setText(total(&WageRow::NetPay));
}
