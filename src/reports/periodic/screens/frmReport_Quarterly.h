#pragma once

#include "reports/periodic/screens/PeriodScreen.h"

/// The quarter's income tax deducted at source. A quarter without wages prints an empty statement.
class frmReport_Quarterly : public PeriodScreen {
    Q_OBJECT
public:
    explicit frmReport_Quarterly(Session& session);

private:
    void Show_TDS_Report();
};
