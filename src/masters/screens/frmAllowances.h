#pragma once

#include "core/screens/RecordScreen.h"
#include "database/tables/Rates.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/Browser.h"

/// The allowances that can be assigned to employees, one at a time.
class frmAllowances : public RecordScreen {
    Q_OBJECT
public:
    explicit frmAllowances(Session& session);

private:
    void Load() override;
    void Start_New() override;
    void Start_Edit() override;
    void Save() override;
    void Cancel() override { FillFields(); }
    void Delete() override;

    void Show(const Allowance& allowance);
    void FillFields();
    [[nodiscard]] bool ValidateFields(const Allowance& typed);
    void Pick_From_List();

    Bindings<Allowance> fields;
    bool isNew = false;

    TextBox* const txtName = new TextBox("txtName", 40);
    QRadioButton* const optPercentage = Named<QRadioButton>("optPercentage", "Percentage");
    QRadioButton* const optAmount = Named<QRadioButton>("optAmount", "Amount");
    NumberBox* const txtValue = new NumberBox("txtValue", {.maximum = 100'000});
    MemoBox* const txtRemarks = new MemoBox("txtRemarks", 250);
    Browser* const browser = new Browser;
    Button* const cmdList = new Button("cmdList", "&List");
};
