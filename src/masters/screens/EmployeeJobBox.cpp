/*
 * Shows and edits the job part of an employee record: the post, the statutory schemes and the end
 * of the employment. The constructor lays out the controls and binds them to Employee members;
 * FillFields shows a record through these bindings and Read_Into writes the controls back. Each
 * scheme joins a check box with the boxes that depend on it, and Enable_Boxes keeps them in step.
 * Resigned has no member of its own, so FillFields works it out from the leaving date and the
 * transfer flag.
 */
#include "masters/screens/EmployeeJobBox.h"

#include "platform/ui/EditState.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Layout.h"
#include "platform/values/Clock.h"

EmployeeJobBox::EmployeeJobBox(const Clock& clock, EditState& state) : clock(clock)
{
    cboDepartment->setEditable(true);
    cboDesignation->setEditable(true);
    // Ignored keeps a long firm name from widening the whole form.
    lblFirmName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (const Scheme& scheme : {esi, pf, incomeTax}) {
        scheme.number->Set_Width(12);
        scheme.number->setAccessibleName(scheme.applies->text());
        // toggled is also sent when code changes the switch, so showing a record updates the
        // dependent boxes too.
        connect(scheme.applies, &QCheckBox::toggled, this, &EmployeeJobBox::Enable_Boxes);
    }

    using E = Employee;
    const Form post{
        {"Date of Join:", dtpDOJ},
        {"Firm Name:", lblFirmName},
        {"Department:", cboDepartment},
        {Required_Label("Designation:"), cboDesignation},
        {"Nature of Work:", Row{Expand{txtNatureofWork}, Form{{"Employed Type:", cboEmployedType}}}},
    };
    const Row switches{
        Column{chkIsSeniorCitizen,
               Check("chkIsShowinWagesRegister", "Show in Wages Register", &E::IsShowinWagesRegister)},
        Column{Check("chkIsProfessionalTaxApplicable", "Professional Tax Applicable",
                     &E::IsProfessionalTaxApplicable),
               Check("chkIsDeduct_EmployerPFContribution", "Deduct Employer PF Contribution in the Salary",
                     &E::IsDeduct_EmployerPFContribution)},
    };
    const Form schemes{
        {esi.applies, Row{txtESINo, Stretch{}, Form{{"Fixed ESI Deduction:", esi.fixedAmount}}}},
        {pf.applies, Row{txtPFAccNo, Stretch{}, Form{{"Fixed P.F.Deduction:", pf.fixedAmount}}}},
        {incomeTax.applies, txtPAN},
        {"Aadhaar No.:", txtAadhaarNo},
    };
    const Column leaving{Row{chkIsResigned, chkIsTransfered, Stretch{}, Form{{"R/T Date:", dtpDOR}}},
                         Form{{"Reason for Resignation:", txtReasonforResignation}}};
    setObjectName("fraPay");
    Frame{this, Column{Frame{fraEmployment, Column{post, switches, schemes}}, Frame{fraLeaving, leaving},
                       Stretch{}}};
    state.Enable_While_Editing({this});
    Bind_Controls();

    // Resigned and Transfered exclude each other, but both may be off. clicked is not sent for
    // setChecked, so unchecking the other box starts no second round, and Enable_Boxes has to be
    // called here.
    for (const auto& [box, other] :
         {std::pair(chkIsResigned, chkIsTransfered), std::pair(chkIsTransfered, chkIsResigned)}) {
        // The pointer is copied into the lambda because the pair does not outlive the loop.
        connect(box, &QCheckBox::clicked, this, [this, other = other] {
            other->setChecked(false);
            Enable_Boxes();
        });
    }
    txtESINo->installEventFilter(this);
}

QCheckBox* EmployeeJobBox::Check(const char* name, const char* caption, bool Employee::*member)
{
    auto* box = Named<QCheckBox>(name, caption);
    bindings.Bind(box, member);
    return box;
}

// Show and Read_Into reach only what is bound. chkIsResigned is not, and FillFields and Read_Into
// treat it through the leaving date.
void EmployeeJobBox::Bind_Controls()
{
    using E = Employee;
    bindings.Bind(dtpDOJ, &E::DOJ);
    bindings.Bind(cboDepartment, &E::Department);
    bindings.Bind(cboDesignation, &E::Designation);
    bindings.Bind(txtNatureofWork, &E::NatureofWork);
    bindings.Bind(cboEmployedType, &E::EmployedType);
    bindings.Bind(chkIsSeniorCitizen, &E::IsSeniorCitizen);
    bindings.Bind(esi.applies, &E::InsuranceApplicable);
    bindings.Bind(esi.number, &E::InsuranceNo);
    bindings.Bind(esi.fixedAmount, &E::ESIFixedDecutionAmount);
    bindings.Bind(pf.applies, &E::PFApplicable);
    bindings.Bind(pf.number, &E::PFAccountNo);
    bindings.Bind(pf.fixedAmount, &E::PFFixedDecutionAmount);
    bindings.Bind(incomeTax.applies, &E::IncomeTaxApplicable);
    bindings.Bind(incomeTax.number, &E::PAN);
    bindings.Bind(txtAadhaarNo, &E::AadhaarNo);
    bindings.Bind(dtpDOR, &E::DOR);
    bindings.Bind(chkIsTransfered, &E::IsTransfered);
    bindings.Bind(txtReasonforResignation, &E::Reason_Resignation);
}

void EmployeeJobBox::Enable_Boxes()
{
    for (const Scheme& scheme : {esi, pf, incomeTax}) {
        scheme.number->setEnabled(scheme.applies->isChecked());
        if (scheme.fixedAmount)
            scheme.fixedAmount->setEnabled(scheme.applies->isChecked());
    }
    // Resigned and Transfered are not connected to toggled, so code that sets them must call
    // Enable_Boxes afterwards.
    dtpDOR->setEnabled(Is_Leaving());
}

void EmployeeJobBox::FillFields(const EmployeeRecord& record)
{
    const Employee& employee = record.employee;
    // This comes first, because the steps below read the scheme switches it sets.
    bindings.Show(employee);
    // Any stored type other than "Contract", even an empty one, shows as "Direct" and is saved so
    // by the next Read_Into.
    cboEmployedType->Select_Text(employee.EmployedType == "Contract" ? "Contract" : "Direct");
    for (const Scheme& scheme : {esi, pf, incomeTax}) {
        if (scheme.applies->isChecked())
            continue;
        scheme.number->clear();
        if (scheme.fixedAmount)
            scheme.fixedAmount->clear();
    }
    // A valid leaving date decides whether the employee has left, the flag only how. With a date
    // and no flag, Resigned is on; with a flag but no date, both are off.
    chkIsResigned->setChecked(employee.DOR.isValid() && !employee.IsTransfered);
    chkIsTransfered->setChecked(employee.DOR.isValid() && employee.IsTransfered);
    Tidy_Leaving();
    Enable_Boxes();
}

void EmployeeJobBox::ClearFields()
{
    FillFields({.employee{.DOJ = clock.Today()}});
    // Must follow FillFields, which would select "Direct" for the blank employee.
    cboEmployedType->setCurrentIndex(-1);
}

void EmployeeJobBox::Read_Into(EmployeeRecord& record) const
{
    bindings.Read_Into(record.employee);
    // For one who stays, the date box holds today's date as a filler. Saved, it would make the
    // next FillFields tick Resigned.
    if (!Is_Leaving()) {
        record.employee.DOR = {};
        record.employee.Reason_Resignation.clear();
    }
}

void EmployeeJobBox::Tidy()
{
    cboDesignation->setEditText(cboDesignation->currentText().trimmed());
    for (TextBox* box : {txtAadhaarNo, txtReasonforResignation})
        box->setText(box->Trimmed());
    for (const Scheme& scheme : {esi, pf, incomeTax}) {
        // A scheme that is off keeps no number, so nothing typed before it was switched off gets
        // saved.
        scheme.number->setText(scheme.applies->isChecked() ? scheme.number->Trimmed() : QString());
        if (scheme.fixedAmount && !scheme.applies->isChecked())
            scheme.fixedAmount->Set_Value(0);
    }
}

void EmployeeJobBox::Tidy_Leaving()
{
    if (Is_Leaving())
        return;
    dtpDOR->Set_Date(clock.Today());
    txtReasonforResignation->clear();
}

QWidget* EmployeeJobBox::Leaving_Control() const
{
    // The cast gives both branches one type, as a DateBox and a QCheckBox pointer do not convert
    // to each other.
    return Is_Leaving() ? static_cast<QWidget*>(dtpDOR) : chkIsResigned;
}

// Enter in the ESI number passes over the fixed deduction, which few employees have.
bool EmployeeJobBox::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // With PF off its number box is disabled and could not take the focus, so the switch gets it
    // instead.
    if (event->type() != QEvent::KeyPress || !Is_Enter(static_cast<QKeyEvent*>(event)))
        return false;
    (pf.applies->isChecked() ? static_cast<QWidget*>(pf.number) : pf.applies)->setFocus(Qt::TabFocusReason);
    // Swallows the key, so the ESI box does not handle Enter as well.
    return true;
}
