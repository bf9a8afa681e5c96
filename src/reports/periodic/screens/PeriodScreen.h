#pragma once

#include "core/screens/Screen.h"
#include "platform/ui/DateBox.h"
#include "printing/ReportRequest.h"
#include "reports/periodic/ReportChoice.h"
#include "reports/periodic/screens/MonthBoxes.h"

/// A window that prints a firm's reports over a fixed number of months. The user chooses the firm, the
/// first month and a category; the last month follows.
class PeriodScreen : public Screen {
    Q_OBJECT
protected:
    PeriodScreen(Session& session, const QString& caption, const char* label, int monthCount);

    void Load() override;

    /// A button that is enabled once the firm and the first month are chosen.
    [[nodiscard]] Button* Report_Button(const QString& name, const QString& caption,
                                        std::function<void(Button&)> action);

    using Preparation = std::function<ReportRequest(Database&, const ReportChoice&)>;
    enum AfterRefusal { StaysEnabled, WaitsForNewChoice };
    /// The same for a return, which is refused when the firm has no wages in the period.
    [[nodiscard]] Button* Return_Button(const QString& name, const QString& caption, Preparation prepare,
                                        AfterRefusal afterRefusal = StaysEnabled);

    enum LetterFields { WithLetterFields, WithoutLetterFields };
    /// Puts the chooser above the report buttons.
    void Lay_Out(const QString& firmLabel, LetterFields letterFields, const LayoutItem& buttons);

    [[nodiscard]] ReportChoice Current_Choice() const;

private:
    [[nodiscard]] bool Is_WagesRegister_Entered(const ReportChoice& choice);
    void Show_Period_End();
    void Enable_Report_Buttons();

    const int monthCount;
    ComboBox* cmbFirmName = new ComboBox("cmbFirmName");
    TextBox* txtRefNo = nullptr; ///< These two only with a covering letter.
    DateBox* dtpReportDate = nullptr;
    MonthBoxes from{"From"};
    MonthBoxes to{"To"};
    ComboBox* cmbCategory = new ComboBox("cmbCategory");
    std::vector<Button*> reportButtons;
};
