/*
 * Declares the window for one employee's reports between two months. Unlike the windows built on
 * PeriodScreen, it derives from Screen directly, since here the last month is chosen and does not
 * follow from the first.
 */
#pragma once

#include "core/screens/Screen.h"
#include "reports/periodic/ReportChoice.h"
#include "reports/periodic/screens/MonthBoxes.h"

/// One employee's salary slips and tax statement over any range of months.
class frmReport_Between_Months : public Screen {
    Q_OBJECT
public:
    explicit frmReport_Between_Months(Session& session);

private:
    void Load() override;
    void Load_Employee_List();

    [[nodiscard]] ReportChoice Current_Choice() const;
    // Both checks tell the user what is missing before they give false, so a caller just returns.
    [[nodiscard]] bool Validate_Period_Selection();
    [[nodiscard]] bool Is_WagesRegister_Entered();
    void Show_Period_SalarySlip_Report();
    void Show_Period_TDS_Report();

    ComboBox* cmbFirmName = new ComboBox("cmbFirmName");
    MonthBoxes from{"From"};
    MonthBoxes to{"To"};
    QCheckBox* chkIncludeResignedEmployees =
        Named<QCheckBox>("chkIncludeResignedEmployees", "Include Resigned Employees");
    // Refilled whenever the firm or the box for resigned employees changes.
    ComboBox* cmbEmployee = new ComboBox("cmbEmployee");
    Button* cmdSalarySlip = new Button("cmdSalarySlip", "Salary Sl&ip");
    Button* cmdTDS_Format = new Button("cmdTDS_Format", "&TDS Format");
    Button* cmdClose = new Button("cmdClose", "&Close");
};
