#pragma once

#include "core/screens/Screen.h"

class CommissionPage;

/// The commissions, incentives and imported advances of the firm and the month it was opened for.
class frmImport_Commission_Advance : public Screen {
    Q_OBJECT
public:
    explicit frmImport_Commission_Advance(Session& session);

    bool May_Close() override;

private:
    void Load() override;

    CommissionPage* bagSale;
    CommissionPage* incentives;
    std::vector<CommissionPage*> pages;
};
