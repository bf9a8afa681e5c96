#pragma once

#include "platform/ui/Bindings.h"
#include "platform/ui/Layout.h"
#include "wages/RegisterRow.h"
#include "wages/WageMonth.h"
#include "wages/screens/Figures.h"

/// The second tab of the wages register: the month's working time, and its totals for the returns.
class WageTotalsPage : public QWidget {
    Q_OBJECT
public:
    /// Adds its boxes to the month details.
    explicit WageTotalsPage(Bindings<MonthlyRecord>& details);

    void Show(std::span<const RegisterRow> rows, const WageMonth& month);
    /// For a deleted month. The tax rates stay.
    void Clear();

    NumberBox* const txtWorkingDays_Actual =
        new NumberBox("txtWorkingDays_Actual", {.decimals = 1, .maximum = 31});
    NumberBox* const txtWorkingHoursPerDay_Men = new NumberBox("txtWorkingHoursPerDay_Men", hours);
    NumberBox* const txtWorkingHoursPerDay_Women = new NumberBox("txtWorkingHoursPerDay_Women", hours);

private:
    static constexpr NumberFormat hours{.decimals = 1, .maximum = 24};

    struct TaxLine {
        ValueLabel* count = nullptr;
        ValueLabel* rate = nullptr;
        ValueLabel* amount = nullptr;

        void Show(int employees, Currency tax) const;
        void Clear() const;
    };

    [[nodiscard]] LayoutItem Totals();
    [[nodiscard]] LayoutItem Accounts();
    [[nodiscard]] LayoutItem Professional_Tax();

    Figures<MonthlyRecord> totals;
    Figures<MonthlyRecord> accounts;
    std::array<TaxLine, profTaxFloors.size()> taxBands;
    TaxLine taxTotal;
};
