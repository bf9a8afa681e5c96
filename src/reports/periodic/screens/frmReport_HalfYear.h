#pragma once

#include "reports/periodic/screens/PeriodScreen.h"

/// The half-yearly returns of the Employees' State Insurance.
class frmReport_HalfYear : public PeriodScreen {
    Q_OBJECT
public:
    explicit frmReport_HalfYear(Session& session);
};
