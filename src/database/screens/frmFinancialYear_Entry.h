#pragma once

#include "database/screens/YearScreen.h"
#include "platform/ui/NumberBox.h"

/// Creates and deletes financial years.
class frmFinancialYear_Entry : public YearScreen {
    Q_OBJECT
public:
    explicit frmFinancialYear_Entry(Session& session);

    bool May_Close() override
    {
        return !state.Is_Editing() || Refuse("Save or Cancel the Record.", cmdNewSave);
    }

private:
    void Load() override;
    void Show(const FinancialYear& year) override;
    void Set_View_Mode();
    void Start_New();
    bool ValidateFields();
    void SaveFields();
    void Delete();
    [[nodiscard]] int Typed_Year() const { return From_Shown<int>(txtOpeningYear->Value()); }

    QWidget* const fraDetails = Named<QWidget>("fraDetails");
    NumberBox* const txtOpeningYear = new NumberBox("txtOpeningYear", {.decimals = 0, .maximum = 99'999'999});
    Button* const cmdNewSave = new Button("cmdNewSave", "&New");
    Button* const cmdDeleteCancel = new Button("cmdDeleteCancel", "&Delete");
    QString newYearCode;
};
