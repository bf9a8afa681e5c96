#pragma once

#include "masters/screens/EmployeeSection.h"
#include "platform/ui/Bindings.h"
#include "platform/ui/Controls.h"

class Clock;

/// The employee's post, the statutory schemes that apply, and the end of the employment.
class EmployeeJobBox : public EmployeeSection {
public:
    EmployeeJobBox(const Clock& clock, EditState& state);

    void FillFields(const EmployeeRecord& record) override;
    void Read_Into(EmployeeRecord& record) const override;
    /// Corrects the entries before they are checked.
    void Tidy();
    /// Once the checks have passed: one who stays has neither a date nor a reason for leaving.
    void Tidy_Leaving();
    void ClearFields() override;

    /// The first control of the leaving box that wants an entry.
    [[nodiscard]] QWidget* Leaving_Control() const;

    ValueLabel* const lblFirmName = new ValueLabel("lblFirmName");
    ComboBox* const cboDepartment = new ComboBox("cboDepartment");
    ComboBox* const cboDesignation = new ComboBox("cboDesignation");
    ComboBox* const cboEmployedType = new ComboBox("cboEmployedType", {"Contract", "Direct"});
    QCheckBox* const chkIsSeniorCitizen = Named<QCheckBox>("chkIsSeniorCitizen", "Senior Citizen");
    QCheckBox* const chkIncomeTaxApplicable =
        Named<QCheckBox>("chkIncomeTaxApplicable", "Income Tax Applicable && PAN:");
    TextBox* const txtESINo = new TextBox("txtESINo", 12);
    TextBox* const txtPFAccNo = new TextBox("txtPFAccNo", 12);
    TextBox* const txtPAN = new TextBox("txtPAN", 12);
    DateBox* const dtpDOR = new DateBox("dtpDOR");
    QWidget* const fraEmployment = Named<QWidget>("fraEmployment");
    QWidget* const fraLeaving = Named<QWidget>("fraLeaving");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A switch and the boxes that count only while it is on.
    struct Scheme {
        QCheckBox* applies;
        TextBox* number;
        NumberBox* fixedAmount; ///< Null for the income tax.
    };

    QCheckBox* Check(const char* name, const char* caption, bool Employee::*member);
    void Bind_Controls();
    void Enable_Boxes();
    [[nodiscard]] bool Is_Leaving() const
    {
        return chkIsResigned->isChecked() || chkIsTransfered->isChecked();
    }

    // Whole rupees are typed, but what came from outside with paise is shown and saved as it is.
    static constexpr NumberFormat fixedAmount{
        .decimals = Currency::places, .typedDecimals = 0, .maximum = 5000, .padded = false};

    const Clock& clock;
    Bindings<Employee> bindings;
    DateBox* const dtpDOJ = new DateBox("dtpDOJ");
    TextBox* const txtNatureofWork = new TextBox("txtNatureofWork", 38);
    TextBox* const txtAadhaarNo = new TextBox("txtAadhaarNo", 25);
    const Scheme esi{Named<QCheckBox>("chkInsuranceApplicable", "ESI Applicable && No.:"), txtESINo,
                     new NumberBox("txtESIFixedDeductionAmount", fixedAmount)};
    const Scheme pf{Named<QCheckBox>("chkPFApplicable", "PF Applicable && No.:"), txtPFAccNo,
                    new NumberBox("txtPFFixedDeductionAmount", fixedAmount)};
    const Scheme incomeTax{chkIncomeTaxApplicable, txtPAN, nullptr};
    QCheckBox* const chkIsResigned = Named<QCheckBox>("chkIsResigned", "Resigned");
    QCheckBox* const chkIsTransfered = Named<QCheckBox>("chkIsTransfered", "Transfered");
    TextBox* const txtReasonforResignation = new TextBox("txtReasonforResignation", 200);
};
