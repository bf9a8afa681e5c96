#pragma once

#include "platform/ui/Bindings.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "wages/EmployeeDetail.h"
#include "wages/screens/Figures.h"

/// The first tab of the wages register: one employee's days, earnings and deductions.
class WageDetailPage : public QWidget {
    Q_OBJECT
public:
    WageDetailPage(const Client& client, const LayoutItem& rowButtons);

    /// `totalDays` is 0 while there is neither a row nor an edit.
    void Show(const EmployeeDetail& detail, int totalDays);
    /// What a recalculation can change. The box being typed in is left alone.
    void Show_Figures(const EmployeeDetail& detail);
    void Read_Into(EmployeeDetail& detail) const;

    NumberBox* const txtAbsentDays = new NumberBox("txtAbsentDays", {.decimals = 1, .maximum = 31});
    NumberBox* const txtWeeklyOff = new NumberBox("txtWeeklyOff", {.decimals = 1, .maximum = 10});
    NumberBox* const txtLeave_Current = new NumberBox("txtLeave_Current", {.decimals = 1, .maximum = 365});
    NumberBox* const txtOtherDeduction = new NumberBox("txtOtherDeduction", {.decimals = 0, .maximum = 9999});
    Grid<MonthAllowance>* const sprAllowance_Employee;

private:
    [[nodiscard]] LayoutItem Days_And_Leave();
    [[nodiscard]] LayoutItem Salary(const Client& client);
    [[nodiscard]] LayoutItem Deductions();
    [[nodiscard]] LayoutItem Applicables();
    [[nodiscard]] LayoutItem Contribution_And_Totals();

    AmountLabel* const lblTotalDays = new AmountLabel("lblTotalDays", 1, 5);
    Figures<RegisterRow> figures;
    Figures<EmployeeDetail> leave;
    Bindings<WageRow> entries;
    Bindings<WageRow> flags;
};
