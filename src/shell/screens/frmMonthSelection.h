#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/ComboBox.h"

/// Fixes glFirmID and the viewed month for the month-bound screen that opens next.
class frmMonthSelection : public Screen {
    Q_OBJECT
public:
    explicit frmMonthSelection(Session& session);

    [[nodiscard]] bool Is_Confirmed() const { return confirmed; }

private:
    void Load() override;
    void Confirm();

    ComboBox* const cmbMonth = new ComboBox("cmbMonth");
    ComboBox* const cmbYear = new ComboBox("cmbYear");
    QLabel* const lblFirmName = Named<QLabel>("lblFirmName", "Firm Name:");
    ComboBox* const cmbFirmName = new ComboBox("cmbFirmName");
    Button* const cmdOK = new Button("cmdOK", "&OK");
    Button* const cmdClose = new Button("cmdClose", "&Close");
    bool confirmed = false;
};
