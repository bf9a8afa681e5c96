/*
 * Lays out the month's working time and its totals on one tab and works out the totals anew from
 * the register rows it is handed. The constructor builds three boxes, and building them also fills
 * the label sets and tax lines that Show and Clear later write to. Show calculates two summaries
 * from the same rows, one for the totals and contributions and one for professional tax. The boxes
 * for typing take no part in this: they belong to the month details of the caller.
 */
#include "wages/screens/WageTotalsPage.h"

#include "wages/MonthTotals.h"

#include <QGridLayout>

using M = MonthlyRecord;

WageTotalsPage::WageTotalsPage(Bindings<MonthlyRecord>& details)
{
    Column{Form{{"Actual Working Days (Except Weekly Off, Holidays)", txtWorkingDays_Actual},
                {"Working Hours/Day-Men:", txtWorkingHoursPerDay_Men},
                {"Working Hours/Day-Women:", txtWorkingHoursPerDay_Women}},
           Row{Totals(), Accounts(), Professional_Tax()}, Stretch{}}
        .Attach_To(this);
    // The caller's bindings carry these three boxes to and from the month record, so this page
    // neither loads nor saves them.
    details.Bind(txtWorkingDays_Actual, &M::WorkingDays_Actual);
    details.Bind(txtWorkingHoursPerDay_Men, &M::WorkingHoursPerDay_Men);
    details.Bind(txtWorkingHoursPerDay_Women, &M::WorkingHoursPerDay_Women);
}

LayoutItem WageTotalsPage::Totals()
{
    return Group{"Total",
                 Form{{"Employees (All):", totals.Add("lblTotalWorkers_All", &M::TotalWorkers, 0)},
                      {"Net Salary (All):", totals.Add("lblTotalNetSalary_All", &M::TotalNetSalary)},
                      {"Employees (PF):", totals.Add("lblTotalWorkers_PF", &M::TotalPFWorkers, 0)},
                      {"Net Salary (PF):", totals.Add("lblTotalNetSalary_PF", &M::TotalNetSalaryPF)},
                      {"Employees (ESI):", totals.Add("lblTotalWorkers_ESI", &M::TotalESIWorkers, 0)},
                      {"Net Salary (ESI):", totals.Add("lblTotalNetSalary_ESI", &M::TotalNetSalaryESI)},
                      {"ESI:", totals.Add("lblTotalESI", &M::TotalWESI)},
                      {"Employer ESI:", totals.Add("lblTotalOESI", &M::TotalOESI, 0)},
                      {"Net Pay:", totals.Add("lblTotalNetPay", &M::TotalNetPay)}}};
}

LayoutItem WageTotalsPage::Accounts()
{
    const Form form{{"A.C. No. 1 (1):", accounts.Add("lblAccNo1O", &M::TotalAccNo1O, 0)},
                    {"A.C. No. 1 (2):", accounts.Add("lblAccNo1W", &M::TotalAccNo1W, 0)},
                    {"A.C. No. 2:", accounts.Add("lblAccNo2", &M::TotalAccNo2, 0)},
                    {"A.C. No. 10:", accounts.Add("lblAccNo10", &M::TotalAccNo10, 0)},
                    {"A.C. No. 21:", accounts.Add("lblAccNo21", &M::TotalAccNo21, 0)},
                    {"A.C. No. 22:", accounts.Add("lblAccNo22", &M::TotalAccNo22, 0)},
                    {"Total:", accounts.Add("lblAccTotal", &M::TotalAccNos, 0)}};
    return Group{"Total Employer Contribution ", Column{form, Stretch{}}};
}

LayoutItem WageTotalsPage::Professional_Tax()
{
    auto* box = new QGroupBox("Professional Tax");
    auto* table = new QGridLayout(box);
    int column = 0;
    // The column is raised before use, so the headings land in columns 1 to 3 and column 0 stays
    // free for the captions.
    for (const char* heading : {"No.", "Rate", "Amount"})
        table->addWidget(new QLabel(heading), 0, ++column, Qt::AlignRight);

    // The row is read once, before any cell is added, so that the caption and its cells share it.
    // The headings fill row 0, so the first call gets row 1 and the next row 2. A line without a
    // rate leaves column 2 empty and its rate pointer null.
    const auto addLine = [table](const QString& caption, const QString& suffix, bool hasRate) {
        const int row = table->rowCount();
        const auto addCell = [&](const char* name, int column) {
            // The suffix completes the label's name: the total line gets lblProfTax_No_Total and
            // lblProfTax_Amount_Total.
            auto* label = new ValueLabel(name + suffix, 6, Qt::AlignRight);
            table->addWidget(label, row, column);
            return label;
        };
        table->addWidget(new QLabel(caption), row, 0);
        return TaxLine{addCell("lblProfTax_No_", 1), hasRate ? addCell("lblProfTax_Rate_", 2) : nullptr,
                       addCell("lblProfTax_Amount_", 3)};
    };
    const std::array captions{"3000-5000:", "5000-8000:", "8000-10000:", "10000-15000:", "Above 15000:"};
    // Captions and floors are paired by position, so a floor added to profTaxFloors needs its
    // caption at the same place.
    for (std::size_t band = 0; band < taxBands.size(); ++band)
        taxBands[band] = addLine(captions[band], QString::number(profTaxFloors[band]), true);
    taxTotal = addLine("Total:", "Total", false);
    // By now rowCount is the first unused row; it takes the spare height and keeps the lines
    // together at the top.
    table->setRowStretch(table->rowCount(), 1);
    return box;
}

void WageTotalsPage::Show(std::span<const RegisterRow> rows, const WageMonth& month)
{
    MonthlyRecord record;
    Calculate_Month_Totals(record, rows, month);
    // Without rows the first box goes blank, while the contributions are still shown from the
    // calculated record.
    rows.empty() ? totals.Clear() : totals.Show(record);
    accounts.Show(record);

    const MonthlyProfTax tax = Calculate_ProfTax_Summary(rows, month);
    for (std::size_t i = 0; i < taxBands.size(); ++i) {
        const ProfTaxBand& band = tax.bands[i];
        // The rate is written even for a band without employees; only its count and amount go
        // blank.
        taxBands[i].rate->setText(Format_Plain(band.ProfTax_Rate));
        band.ProfTax_No > 0 ? taxBands[i].Show(band.ProfTax_No, band.ProfTax_Amount) : taxBands[i].Clear();
    }
    taxTotal.Show(tax.ProfTax_No_Total, tax.ProfTax_Amount_Total);
}

void WageTotalsPage::Clear()
{
    totals.Show({});
    accounts.Show({});
    // TaxLine::Clear touches only count and amount, which is why the rates survive.
    for (const TaxLine& band : taxBands)
        band.Clear();
    taxTotal.Clear();
}

void WageTotalsPage::TaxLine::Show(int employees, Currency tax) const
{
    count->setNum(employees);
    amount->setText(Format_Plain(tax));
}

// Leaves rate alone, which is null on the total line.
void WageTotalsPage::TaxLine::Clear() const
{
    count->clear();
    amount->clear();
}
