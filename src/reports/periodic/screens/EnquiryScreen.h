#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/NumberFormat.h"
#include "reports/periodic/Enquiries.h"

/// A window that lists saved months: all of them, or those from one month to another. It has the
/// controls for that; the derived window lays them out.
class EnquiryScreen : public Screen {
    Q_OBJECT
protected:
    EnquiryScreen(Session& session, const char* caption);

    void Load() override;
    virtual void Show_Range(EnquiryRange range) = 0;
    virtual void Show_All() = 0;

    void Clear_Period();

    [[nodiscard]] static ValueLabel* Total_Box(const QString& name);
    static constexpr NumberFormat plain{.decimals = Currency::places, .padded = false};

    const int firmID;

    ValueLabel* const lblFirmName = new ValueLabel("lblFirmName", 30);
    ComboBox* const cmbFromMonth = new ComboBox("cmbFromMonth");
    ComboBox* const cmbFromYear = new ComboBox("cmbFromYear");
    ComboBox* const cmbToMonth = new ComboBox("cmbToMonth");
    ComboBox* const cmbToYear = new ComboBox("cmbToYear");
    Button* const cmdShow = new Button("cmdShow", "&Show");
    Button* const cmdAll = new Button("cmdAll", "&All");
    Button* const cmdClose = new Button("cmdClose", "&Close");

private:
    void Show_Chosen_Range();

    const std::array<ComboBox*, 4> periodLists{cmbFromMonth, cmbFromYear, cmbToMonth, cmbToYear};
};
