#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/Browser.h"
#include "platform/ui/ComboBox.h"
#include "printing/screens/PageView.h"

/// The one window in which every report is looked at and printed.
class frmReport : public Screen {
    Q_OBJECT
public:
    explicit frmReport(Session& session);

    /// Shows the report in goCurrentReport, in the place of any other, and empties that slot.
    void Take_Report();
    [[nodiscard]] const Report& Shown_Report() const { return *report; }

private:
    void Print();

    Browser* const pages = new Browser;
    ComboBox* const cboZoom = new ComboBox("cboZoom");
    Button* const cmdPrint = new Button("cmdPrint", "&Print...");
    Button* const cmdClose = new Button("cmdClose", "&Close");
    PageView* const CRViewer = new PageView;
    std::shared_ptr<const Report> report;
};
