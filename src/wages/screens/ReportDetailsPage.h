#pragma once

#include "database/tables/Wages.h"
#include "platform/ui/Bindings.h"

/// The third tab of the wages register: what is typed for the month's challans, forms and letters.
class ReportDetailsPage : public QWidget {
    Q_OBJECT
public:
    /// Adds its boxes to the month details.
    explicit ReportDetailsPage(Bindings<MonthlyRecord>& details);

    ComboBox* const cboChallan_PayMode = new ComboBox("cboChallan_PayMode", {"Cash", "Cheque"});
};
