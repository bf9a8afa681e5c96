/*
 * Declares a screen with one grid of slabs and two buttons that serve both viewing and editing.
 * Changes live only in the grid until Save, and FillFields restores the stored rows.
 */
#pragma once

#include "core/screens/Screen.h"
#include "database/tables/Rates.h"
#include "platform/ui/Grid.h"

/// The slabs from which the employee window proposes an income tax.
class frmSettings_IncomeTax_Slab : public Screen {
    Q_OBJECT
public:
    explicit frmSettings_IncomeTax_Slab(Session& session);

private:
    void Load() override { FillFields(); }
    void FillFields();
    void Set_View_Mode();
    void Set_Edit_Mode();
    void Grow_After_Last(int row);
    void Remove_Row(int row);
    bool Validate_Slab_Grid();
    void Save();

    Grid<IncomeTaxSlab>* const sprSlab;
    Button* const cmdEditSave = new Button("cmdEditSave", "&Edit");
    Button* const cmdCloseCancel = new Button("cmdCloseCancel", "&Close");
};
