#pragma once

#include "core/Client.h"
#include "database/tables/Wages.h"

class Session;

/// The lowest salary of each professional-tax band.
inline constexpr std::array profTaxFloors{3'000, 5'000, 8'000, 10'000, 15'000};

/// What is the same for every employee of a firm's month. It is fixed when the month is opened.
struct WageMonth {
    int firmID = 0;
    QDate start;
    ContributionRates rates;
    std::array<Currency, profTaxFloors.size()> profTax; ///< The tax of each band.
    Client client{{}};

    [[nodiscard]] int Days() const { return start.daysInMonth(); }
    [[nodiscard]] Currency Get_ProfTax(Currency salary) const;

    /// Selects the month's rows in any of the wage tables, with the values of Key().
    static constexpr const char* condition = "FirmID = ? AND WageDate = ?";
    [[nodiscard]] SqlValues Key() const { return {firmID, start}; }
};

/// A month that has been saved keeps the rates it was first saved with.
[[nodiscard]] WageMonth Load_Wage_Month(Session& session, int firmID, QDate start);

[[nodiscard]] std::optional<MonthlyRecord> Find_Monthly_Record(Database& db, const WageMonth& month);

/// A position in profTaxFloors; nothing below the lowest band.
[[nodiscard]] std::optional<std::size_t> Find_ProfTax_Band(Currency salary);
