#pragma once

#include "platform/ui/Grid.h"
#include "wages/AbsentDays.h"
#include "wages/screens/MonthInputScreen.h"

#include <QSet>

/// The absent and weekly-off days of a month, from which its register is built.
class frmAbsentDays : public MonthInputScreen {
    Q_OBJECT
public:
    explicit frmAbsentDays(Session& session);

private:
    [[nodiscard]] std::vector<GridColumn<Attendance>> Setup_Controls() const;
    /// A figure that is not above 0 is left blank, unless the user has just brought it about.
    [[nodiscard]] bool Is_Shown(const Attendance& row, Currency days) const;

    void Fill(Database& db) override;
    void Save(Database& db) override;

    QSet<int> editedEmployees;
    Grid<Attendance>* const sprLeave = new Grid<Attendance>("sprLeave", Setup_Controls());
};
