#pragma once

#include "database/screens/YearScreen.h"

/// Shows the financial years and switches the working year.
class frmFinancialYear_View : public YearScreen {
    Q_OBJECT
public:
    explicit frmFinancialYear_View(Session& session);

private:
    void Load() override;
    void Show(const FinancialYear& year) override;
    void Switch();

    ValueLabel* const lblOpeningYear = new ValueLabel("lblOpeningYear", 10, Qt::AlignHCenter);
    Button* const cmdSet = new Button("cmdSet", "&Set");
};
