#pragma once

#include "core/screens/Screen.h"
#include "database/tables/Rates.h"
#include "masters/EmployeeRecord.h"
#include "masters/screens/EntryRoute.h"
#include "platform/ui/Browser.h"

#include <QTabWidget>

class EmployeeAttachmentsPage;
class EmployeeJobBox;
class EmployeePersonalBox;
class EmployeeSalaryPage;
class EmployeeSection;

/// The employees of one firm, one at a time. It keeps the firm and the status that it was opened for.
class frmEmployeeDetails : public Screen {
    Q_OBJECT
public:
    explicit frmEmployeeDetails(Session& session);

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Setup_Controls();
    void Connect_Commands();
    void Load() override;

    void ClearFields();
    /// Shows the stored record on which the browser stands.
    void FillFields_Main();
    [[nodiscard]] EmployeeRecord Read_Fields() const;
    void Set_View_Mode();
    void Set_Edit_Mode(SaveAs saveAs);
    void Preview_Pay();

    void Step(const char* endMessage);
    void Search();
    void New();
    void Cancel();
    [[nodiscard]] bool ValidateFields();
    void Save();
    [[nodiscard]] bool Is_Record_Used();
    void Delete();
    void Print();
    void Choose_Status();

    const int firmID;
    int employeeID = 0; ///< Of the record that is shown or being entered; 0 when there is none.
    int shownPosition = 0;
    SaveAs saveAs = SaveAs::Change;
    std::vector<IncomeTaxSlab> slabs;

    EmployeePersonalBox* const personal;
    EmployeeJobBox* const job;
    EmployeeSalaryPage* const salary;
    EmployeeAttachmentsPage* const attachments;
    std::vector<EmployeeSection*> sections;

    QTabWidget* const SSTab1 = Named<QTabWidget>("SSTab1");
    EntryRoute route{SSTab1};
    Browser* const browser = new Browser;
    Button* const cmdSearch = new Button("cmdSearch", {}, "Search");
    Button* const cmdNewSave = new Button("cmdNewSave", "&New");
    Button* const cmdEditCancel = new Button("cmdEditCancel", "&Edit");
    Button* const cmdDelete = new Button("cmdDelete", "&Delete");
    Button* const cmdPrint = new Button("cmdPrint", "&Print");
    Button* const cmdStatus = new Button("cmdStatus", "&Status", "Status Selection");
    Button* const cmdClose = new Button("cmdClose", "&Close");
};
