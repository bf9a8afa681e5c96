#pragma once

#include "core/screens/RecordScreen.h"
#include "database/tables/Rates.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/Grid.h"

/// The professional tax of each salary band, by date of effect.
class frmProfTaxSettings : public RecordScreen {
    Q_OBJECT
public:
    explicit frmProfTaxSettings(Session& session);

    [[nodiscard]] bool Keeps_Position() const override { return true; }

private:
    struct Line {
        int number = 0;
        ProfTaxSetting setting;
    };
    [[nodiscard]] static std::vector<GridColumn<Line>> Set_List_Columns();
    /// A new box for the next band.
    NumberBox* Add_Band(Currency ProfTaxSetting::*member);

    void Load() override { Fill_ProfTax_List(); }
    void Start_New() override;
    void Start_Edit() override;
    void Save() override;
    void Cancel() override;
    void Delete() override;

    void Fill_ProfTax_List();
    void Pick(int row);
    void ClearFields();

    int shownID = 0; ///< 0 for a new setting.
    Bindings<ProfTaxSetting> fields;

    DateBox* const dtpEntryDate = new DateBox("dtpEntryDate");
    std::vector<NumberBox*> txtSalary;
    List<Line>* const lvwPT = new List<Line>("lvwPT", Set_List_Columns(), GridView::Sorting::Off);
};
