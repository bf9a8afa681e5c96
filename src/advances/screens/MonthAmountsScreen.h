#pragma once

#include "core/screens/Screen.h"

class GridView;
class LayoutItem;

/// A window with an amount for each employee of the viewed month, saved and deleted as a whole.
class MonthAmountsScreen : public Screen {
    Q_OBJECT
protected:
    MonthAmountsScreen(Session& session, const char* caption);

    /// Puts `content`, which holds the grid, between the month and the buttons.
    void Lay_Out(const LayoutItem& content, GridView* grid, int amountColumn);

    [[nodiscard]] virtual bool Is_Stored() = 0;
    virtual void ClearFields() = 0;
    /// What is stored or, in a new month, what is proposed.
    virtual void FillFields() = 0;
    /// False when the entry was refused, or the user thought better of it.
    [[nodiscard]] virtual bool Confirm_Save() = 0;
    /// False when the month is left as if it had never been entered.
    [[nodiscard]] virtual bool SaveFields() = 0;
    virtual void Delete_Month() = 0;

    [[nodiscard]] bool Is_New_Month() const { return isNewMonth; }

    const int firmID;
    const QDate month;

private:
    void Load() override;
    void Fill();
    void Set_View_Mode();
    void Set_Edit_Mode();
    void Save();
    void Delete();

    const char* label;
    bool isNewMonth = true;
    GridView* amounts = nullptr;
    int amountColumn = 0;

    Button* const cmdNewEditSave = new Button("cmdNewEditSave", "&New");
    Button* const cmdDeleteCancel = new Button("cmdDeleteCancel", "&Delete");
    Button* const cmdClose = new Button("cmdClose", "&Close");
};
