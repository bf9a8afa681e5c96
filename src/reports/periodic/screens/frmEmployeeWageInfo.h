/*
 * Declares the wage enquiry for a single employee. The base class supplies the firm, the period
 * boxes and the search buttons and reaches this window through the two overrides; the private
 * methods fill or clear the employee's details and the wage list separately.
 */
#pragma once

#include "database/tables/Employees.h"
#include "platform/ui/Grid.h"
#include "reports/periodic/screens/EnquiryScreen.h"

/// One employee's saved months, with the totals of the main amounts.
class frmEmployeeWageInfo : public EnquiryScreen {
    Q_OBJECT
public:
    explicit frmEmployeeWageInfo(Session& session);

private:
    // Static because it runs in the initializer of lvwWageDetails, before the constructor body,
    // and needs nothing from the object.
    [[nodiscard]] static List<WageRow>* Setup_List_Columns();

    void Show_Range(EnquiryRange range) override;
    void Show_All() override;

    void Pick_Employee();
    void Fill_Employee_Details(int id);
    void Clear_Employee_Details();
    /// False when the range holds no wages of the employee.
    bool Fill_Wage_List(EnquiryRange range);
    void Clear_Wage_List();
    void Calculate_Totals();

    // The employee whose details are shown, or 0 for none. Fill_Employee_Details sets it and
    // Clear_Employee_Details resets it.
    int employeeID = 0;

    ValueLabel* const lblName = new ValueLabel("lblName", 26);
    Button* const cmdList = new Button("cmdList", "..", "Select Employee");
    ValueLabel* const lblSlNo = new ValueLabel("lblSlNo", 6);
    ValueLabel* const lblPFAccNo = new ValueLabel("lblPFAccNo", 14);
    ValueLabel* const lblDesignation = new ValueLabel("lblDesignation", 30);
    ValueLabel* const lblBasicPay = new ValueLabel("lblBasicPay", 10, Qt::AlignRight);
    ValueLabel* const lblGrossSalary = new ValueLabel("lblGrossSalary", 10, Qt::AlignRight);
    ValueLabel* const lblTotMonths = Total_Box("lblTotMonths");
    ValueLabel* const lblTotNetSalary = Total_Box("lblTotNetSalary");
    ValueLabel* const lblTotESI = Total_Box("lblTotESI");
    ValueLabel* const lblTotPF = Total_Box("lblTotPF");
    ValueLabel* const lblTotAccNo1 = Total_Box("lblTotAccNo1");
    ValueLabel* const lblTotAccNo10 = Total_Box("lblTotAccNo10");
    ValueLabel* const lblTotNetPay = Total_Box("lblTotNetPay");
    List<WageRow>* const lvwWageDetails = Setup_List_Columns();
};
