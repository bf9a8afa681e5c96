#pragma once

#include "core/screens/Screen.h"
#include "database/tables/Years.h"
#include "platform/ui/Browser.h"

/// What the two financial-year windows share: stepping through the years.
class YearScreen : public Screen {
    Q_OBJECT
protected:
    YearScreen(Session& session, const char* caption);

    /// Shows the year that the browser stands on.
    void FillFields();
    virtual void Show(const FinancialYear& year) = 0;

    Browser* const browser = new Browser; ///< Its IDs are opening years.
    ValueLabel* const lblYearCode = new ValueLabel("lblYearCode", 10, Qt::AlignHCenter);
    ValueLabel* const lblClosingYear = new ValueLabel("lblClosingYear", 10, Qt::AlignHCenter);
    Button* const cmdClose = new Button("cmdClose", "&Close");
    FinancialYear shown; ///< Empty when there are no years.

private:
    int position = 0;
};
