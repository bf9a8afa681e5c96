#pragma once

#include "platform/ui/ComboBox.h"
#include "platform/ui/Layout.h"

#include <QDate>

class Database;

/// A month list beside a year list, such as cmbFromMonth and cmbFromYear.
struct MonthBoxes {
    /// `end` is "From" or "To".
    explicit MonthBoxes(const QString& end);

    /// Offers every month, and the years that have saved wages, with nothing chosen.
    void Load(Database& db) const;

    /// The first day of the chosen month; not valid until both lists have a choice.
    [[nodiscard]] QDate Date() const;
    [[nodiscard]] Row Side_By_Side() const { return Row{Expand{cmbMonth}, cmbYear}; }

    ComboBox* const cmbMonth;
    ComboBox* const cmbYear;
};
