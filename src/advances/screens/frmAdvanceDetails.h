#pragma once

#include "core/screens/Screen.h"
#include "database/tables/Advances.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Grid.h"
#include "platform/ui/NumberBox.h"

/// The advances paid to one employee, or those received back, as gsAdvanceType says.
class frmAdvanceDetails : public Screen {
    Q_OBJECT
public:
    explicit frmAdvanceDetails(Session& session);

    /// Opens the window, or turns the open one to the session's type and firm.
    static void Show(Session& session);

    bool May_Close() override;

private:
    /// A row keeps the look of the boxes it was saved from until the list is filled again.
    struct ListedAdvance : AdvanceEntry {
        bool asTyped = false;
    };
    [[nodiscard]] static List<ListedAdvance>* Setup_List_Columns();

    void Load() override;
    void Follow_Session();
    void Fill_Employee_List();
    void Choose_Employee();
    void Fill_Advance_List();
    void Update_Advance_List(const AdvanceEntry& saved);
    void Show_Balance();
    void Show_Row(int row);
    void ClearFields();
    void Set_View_Mode();
    void Set_Edit_Mode();
    void Begin_New();
    void Cancel();
    [[nodiscard]] AdvanceEntry Read_Fields() const;
    bool ValidateFields();
    void SaveFields();
    void Save();
    void Delete();

    static constexpr NumberFormat amountFormat{.maximum = 100'000};

    QString type;
    int firmID = 0;
    int entryID = 0; ///< Of the row in the boxes; 0 for a new one.
    Currency balance;

    ComboBox* const cmbEmployeeName = new ComboBox("cmbEmployeeName");
    AmountLabel* const lblBalance = new AmountLabel("lblBalance");
    QGroupBox* const framain = Named<QGroupBox>("framain");
    DateBox* const dtpEntryDate = new DateBox("dtpEntryDate");
    NumberBox* const txtAmount = new NumberBox("txtAmount", amountFormat);
    NumberBox* const txtMonthlyDeduction = new NumberBox("txtMonthlyDeduction", amountFormat);
    ValueLabel* const lblMonthlyDeductions = new ValueLabel("lblMonthlyDeductions", 10, Qt::AlignRight);
    List<ListedAdvance>* const lvwTrans = Setup_List_Columns();
    Button* const cmdNewSave = new Button("cmdNewSave", "&New");
    Button* const cmdEditCancel = new Button("cmdEditCancel", "&Edit");
    Button* const cmdDelete = new Button("cmdDelete", "&Delete");
    Button* const cmdClose = new Button("cmdClose", "&Close");
};
