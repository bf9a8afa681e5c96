#pragma once

#include "core/screens/Screen.h"
#include "database/tables/Rates.h"
#include "platform/ui/Bindings.h"

/// The PF and ESI percentages, one set for all firms.
class frmContriPerce : public Screen {
    Q_OBJECT
public:
    explicit frmContriPerce(Session& session);

    bool May_Close() override;
    [[nodiscard]] bool Keeps_Position() const override { return true; }

private:
    /// A new box that shows the member.
    NumberBox* Box(const char* name, double Contributions::*member);

    void Load() override;
    /// From the stored row, never from the boxes: wages are not to be computed with unsaved rates.
    void Update_Rate_Globals();
    void Set_Edit_Mode();
    void Save();
    void Cancel();
    void Load_Default_Rates();
    [[nodiscard]] bool Validate_Rates(const Contributions& typed);
    void SaveFields(const Contributions& contributions);

    std::optional<Contributions> stored;
    Bindings<Contributions> fields;
    std::vector<NumberBox*> boxes; ///< In the order in which they are checked.

    NumberBox* const txtOwnerESI = Box("txtOwnerESI", &Contributions::OwnerESI);
    NumberBox* const txtOwnerPF = Box("txtOwnerPF", &Contributions::OwnerPF);
    NumberBox* const txtAccNo1 = Box("txtAccNo1", &Contributions::AccNo1);
    NumberBox* const txtAccNo2 = Box("txtAccNo2", &Contributions::AccNo2);
    NumberBox* const txtAccNo10 = Box("txtAccNo10", &Contributions::AccNo10);
    NumberBox* const txtAccNo21 = Box("txtAccNo21", &Contributions::AccNo21);
    NumberBox* const txtAccNo22 = Box("txtAccNo22", &Contributions::AccNo22);
    NumberBox* const txtStatutoryRate = Box("txtStatutoryRate", &Contributions::StatutoryRate);
    NumberBox* const txtWorkerESI = Box("txtWorkerESI", &Contributions::WorkerESI);
    NumberBox* const txtWorkerPF = Box("txtWorkerPF", &Contributions::WorkerPF);
    Button* const cmdEditSave = new Button("cmdEditSave", "&Edit");
    Button* const cmdDefaultCancel = new Button("cmdDefaultCancel", "&Default");
    Button* const cmdClose = new Button("cmdClose", "C&lose");
};
