#pragma once

#include "reports/periodic/screens/PeriodScreen.h"

/// The provident fund's yearly returns, and Form U.
class frmReport_Year : public PeriodScreen {
    Q_OBJECT
public:
    explicit frmReport_Year(Session& session);
};
