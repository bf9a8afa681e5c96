/*
 * Fills a pair of month and year lists and joins their choices into one date.
 */
#include "reports/periodic/screens/MonthBoxes.h"

#include "core/Lookups.h"
#include "reports/periodic/ReportChoice.h"

MonthBoxes::MonthBoxes(const QString& end)
    : cmbMonth(new ComboBox("cmb" + end + "Month")), cmbYear(new ComboBox("cmb" + end + "Year"))
{
    cmbMonth->Set_Width(12);
    cmbYear->Set_Width(6);
    // The year list shares its row with the month list, so it gets a spoken name of its own.
    cmbYear->setAccessibleName(end + " year");
}

void MonthBoxes::Load(Database& db) const
{
    cmbMonth->Fill(Load_Months(db));
    cmbYear->Fill(Load_Report_Years(db));
    // The choice is cleared after the filling, so both must be picked deliberately.
    cmbMonth->setCurrentIndex(-1);
    cmbYear->setCurrentIndex(-1);
}

QDate MonthBoxes::Date() const
{
    return {cmbYear->Current_ID(), cmbMonth->Current_ID(), 1};
}
