#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/ComboBox.h"
#include "reports/periodic/GeneralReports.h"

/// An employee's joining papers and pension claim, and the list of the firm's working employees.
class frmReport_General : public Screen {
    Q_OBJECT
public:
    explicit frmReport_General(Session& session);

private:
    void Load() override;
    [[nodiscard]] Button* Paper_Button(const QString& name, const QString& caption, EmployeePaper paper);
    void Enable_Paper_Buttons();

    const int firmID; ///< The working firm when the window opened.
    ComboBox* cmbEmployeeName = new ComboBox("cmbEmployeeName");
    std::vector<Button*> paperButtons;
    Button* cmdDetails = new Button("cmdDetails", "&Details");
    Button* cmdClose = new Button("cmdClose", "&Close");
};
