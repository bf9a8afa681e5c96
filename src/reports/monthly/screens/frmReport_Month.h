/*
 * Declares the screen where a firm, a month and the filters are chosen and a report is started.
 * MonthPrinter needs only a forward declaration, because this header uses it just for a member
 * pointer type.
 */
#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Controls.h"
#include "reports/monthly/MonthChoice.h"

class MonthPrinter;

/// The registers, slips, statutory forms and bank statements of one firm and month.
class frmReport_Month : public Screen {
    Q_OBJECT

public:
    explicit frmReport_Month(Session& session);

private:
    using Command = void (MonthPrinter::*)();

    void Load() override;
    [[nodiscard]] Button* Report_Button(const QString& name, const QString& caption, Command command);
    // Has to run after each change of firm, month or year, to keep the employee list and the lock
    // on the buttons in step.
    void Change_Month();
    void Enable_Report_Buttons();
    void Disable_Report_Buttons();
    void Load_Employees();
    [[nodiscard]] MonthChoice Read_Choice() const;

    // These controls are created before the constructor's body runs, which is what lets it lay
    // them out and connect them at once.
    ComboBox* const cmbFirmName = new ComboBox("cmbFirmName");
    ComboBox* const cmbMonth = new ComboBox("cmbMonth");
    ComboBox* const cmbYear = new ComboBox("cmbYear");
    ComboBox* const cmbCategory = new ComboBox("cmbCategory");
    ComboBox* const cmbDepartment = new ComboBox("cmbDepartment");
    ComboBox* const cmbEmployee = new ComboBox("cmbEmployee");
    QGroupBox* const fraReports = Named<QGroupBox>("fraReports", " Reports ");
    Button* const cmdClose = new Button("cmdClose", "&Close");
};
