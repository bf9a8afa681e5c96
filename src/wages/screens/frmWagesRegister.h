/*
 * Declares the screen that holds one month's register while it is being edited. The methods fall
 * into three groups: those for the whole month, those for one row and those for what is typed into
 * that row. They meet in detail, the working copy that is filled from the list or from an employee
 * lookup and reaches the list through Save.
 */
#pragma once

#include "core/screens/RecordScreen.h"
#include "wages/screens/ReportDetailsPage.h"
#include "wages/screens/WageDetailPage.h"
#include "wages/screens/WageTotalsPage.h"

#include <QTabWidget>

/// The register of wages of the working firm for the viewed month. The month lives in the list, and
/// nothing is written before Update.
class frmWagesRegister : public RecordScreen {
    Q_OBJECT
public:
    explicit frmWagesRegister(Session& session);

private:
    // The month
    void Load() override;
    void Show_Totals();
    bool Validate_Month_Details();
    void Update_Month();
    void Delete_Saved_Month();
    // Carries Tab from the totals tab on to the reports tab.
    bool focusNextPrevChild(bool next) override;

    // One row
    void Show_Row(int row);
    void Start_New() override;
    void Start_Edit() override;
    void Save() override;
    void Cancel() override;
    void Delete() override;
    bool Validate_Row();
    bool Check_SlNo_Name();
    bool Check_Already_Entered();
    void Begin_Edit(bool ofNewRow);
    void End_Edit();
    void ClearFields();
    void Show_Detail();
    void Focus_In_Detail(QWidget* control);

    // What is typed into a row
    void Connect_Entries();
    void keyPressEvent(QKeyEvent* event) override;
    void Load_By_SlNo();
    void Pick_Employee();
    bool Check_Resigned(const Employee& employee);
    void Load_Employee(const Employee& employee, EmployeeDetail typed);
    void Recalculate();

    // Set by Load and left unchanged afterwards; lookups, checks and saving all refer to it.
    WageMonth month;
    // Holds the row that is shown or typed. An EmployeeID of 0 in its row means that no employee
    // is loaded.
    EmployeeDetail detail;
    // True from Start_New until End_Edit. It also decides whether Save appends a row or replaces
    // one.
    bool isNewRow = false;
    // Declared ahead of the pages because members are made in this order and two pages bind their
    // boxes to it in their constructors.
    Bindings<MonthlyRecord> monthDetails;

    ValueLabel* const lblMonth = new ValueLabel("lblMonth");
    ValueLabel* const lblYear = new ValueLabel("lblYear", 5);
    Button* const cmdUpdate = new Button("cmdUpdate", "&Update");
    Button* const cmdDeleteWageReg = new Button("cmdDeleteWageReg", "&Delete");
    Button* const cmdExport = new Button("cmdExport", "&Export");
    TextBox* const txtSlNo = new TextBox("txtSlNo");
    Button* const cmdSearch = new Button("cmdSearch", "&...");
    ValueLabel* const lblName = new ValueLabel("lblName", 20);
    ValueLabel* const lblDepartment = new ValueLabel("lblDepartment");
    ValueLabel* const lblDesignation = new ValueLabel("lblDesignation");
    QTabWidget* const tabs = Named<QTabWidget>("SSTab1");
    List<RegisterRow>* const lvwWorkers;
    WageDetailPage* const detailPage;
    WageTotalsPage* const totalsPage;
    ReportDetailsPage* const reportsPage;
};
