#pragma once

#include "commission/BagSale.h"
#include "commission/screens/CommissionPage.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Grid.h"

/// One sales agent's sales of the month, typed in, and his commission on them.
class BagSalePage : public CommissionPage {
    Q_OBJECT
public:
    BagSalePage(Session& session, const FirmMonth& month);

    void Load() override;

    struct SalesRow {
        enum Kind { Typed, Derived, Total };
        QString description;
        double kgs = 0;
        Kind kind = Typed;
    };
    struct CommissionRow {
        QString description;
        std::optional<double> quantity;
        std::optional<Currency> rate;
        Currency amount;
        SalesRow::Kind kind = SalesRow::Derived;
    };

private:
    void FillFields() override;
    void Begin_Edit(bool isSaved) override;
    bool Save() override;
    bool Delete() override;

    void Clear_BagSale_Grids();
    void Show_Entry(const BagSaleEntry& entry);
    [[nodiscard]] BagSaleEntry Read_Entry() const;
    void Recalculate();
    void Change_Line(int row);
    void Remove_Line(int row);
    bool Validate_BagSale_Grid();

    ComboBox* const cboEmployee = new ComboBox("cboEmployee");
    Button* const cmdShow = new Button("cmdShow", "&Show");
    Grid<BagSaleLine>* const sprBagSale;
    Grid<SalesRow>* const sprNetSales;
    Grid<CommissionRow>* const sprCommission;
};
