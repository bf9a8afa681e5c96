/*
 * Shows a month's attendance in a grid in which absent days and weekly offs can be edited, and
 * saves all the rows together. Each edit also records the employee, because the two calculated
 * columns, Working and Format, ask for that set when they decide whether to show a figure or a
 * blank.
 */
#include "wages/screens/frmAbsentDays.h"

#include "core/Dates.h"

namespace {

// Position of the Absent column in Setup_Controls, counted from 0. It must move with any column
// put in before it.
constexpr int absentColumn = 3;
constexpr int mostWeeklyOffs = 10;

} // namespace

frmAbsentDays::frmAbsentDays(Session& session)
    : MonthInputScreen(session, "Absent Days", "Do you want update Leave-Days ? ")
{
    sprLeave->Set_Visible_Rows(16);
    sprLeave->Let_Enter_Move_Down();
    Lay_Out(sprLeave);
    connect(sprLeave, &GridView::Cell_Edited, this,
            [this](int row) { editedEmployees << sprLeave->At(row).EmployeeID; });
}

std::vector<GridColumn<Attendance>> frmAbsentDays::Setup_Controls() const
{
    const auto working = [this](const Attendance& row) {
        return Is_Shown(row, row.Working_Days()) ? Format_Plain(row.Working_Days()) : QString();
    };
    const auto format = [this](const Attendance& row) {
        return Is_Shown(row, row.Days_At_Work()) ? row.Day_Format() : QString();
    };
    using C = GridColumn<Attendance>;
    // The upper limit for Absent is read from month once, while the grid is being made, so the
    // base class must have set month by then.
    return {
        C::Number("Sl.", 600, &Attendance::SlNo, {.decimals = 0}),
        C::Text("Name", 2800, &Attendance::Name),
        C::Number("Total", 800, &Attendance::totalDays, {.decimals = 0}),
        C::Number("Absent", 800, &Attendance::absent, {.decimals = 1, .maximum = Get_Days_In_Month(month)})
            .Editable()
            .Coloured(Qt::red),
        C::Number("Wk.Off", 800, &Attendance::weeklyOff, {.decimals = 0, .maximum = mostWeeklyOffs})
            .Editable(),
        C::Text("Working", 800, working).Aligned(Qt::AlignRight).Coloured(Qt::blue),
        C::Text("Format", 1100, format).Aligned(Qt::AlignRight),
    };
}

bool frmAbsentDays::Is_Shown(const Attendance& row, Currency days) const
{
    // If an edit brings a row down to 0 days, the 0 is shown; a row with 0 days that nobody has
    // edited stays blank.
    return days > 0 || editedEmployees.contains(row.EmployeeID);
}

void frmAbsentDays::Fill(Database& db)
{
    sprLeave->Set_Rows(Fill_Leave_Days(db, firmID, month));
    sprLeave->Focus_Cell(0, absentColumn);
}

void frmAbsentDays::Save(Database& db)
{
    In_Routine("Absent Days", "Save_Leave_Days",
               [&] { Save_Leave_Days(db, firmID, month, sprLeave->Rows()); });
}
