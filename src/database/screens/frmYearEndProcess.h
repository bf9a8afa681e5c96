#pragma once

#include "core/screens/Screen.h"

/// Carries the working year's masters into the following year.
class frmYearEndProcess : public Screen {
    Q_OBJECT
public:
    explicit frmYearEndProcess(Session& session);

    /// Only its own buttons close it.
    bool May_Close() override { return false; }

private:
    void Load() override;
    void Run_Year_End();

    QLabel* const lblYears = Named<QLabel>("lblYears");
    Button* const cmdRun = new Button("cmdRun", "&Run");
    Button* const cmdClose = new Button("cmdClose", "&Close");
};
