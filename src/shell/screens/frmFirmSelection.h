/*
 * Declares the screen by which one of several firms is chosen, its result passing through the
 * session.
 */
#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/ComboBox.h"

/// Leaves the chosen firm in glFirmID, or 0.
class frmFirmSelection : public Screen {
    Q_OBJECT
public:
    explicit frmFirmSelection(Session& session);

    [[nodiscard]] bool Keeps_Position() const override { return true; }

private:
    void Load() override;

    // The controls exist before the constructor's body runs, which lays them out.
    ComboBox* const cmbFirmName = new ComboBox("cmbFirmName");
    Button* const cmdEnter = new Button("cmdEnter", "&Enter");
    Button* const cmdCancel = new Button("cmdCancel", "&Cancel");
};
