/*
 * Edits the personal part of an employee record, and leaves the serial number, name and age boxes
 * open to its owner.
 */
#pragma once

#include "masters/screens/EmployeeSection.h"
#include "platform/ui/Bindings.h"

class Clock;

/// Who the employee is, where he lives and whom to call.
class EmployeePersonalBox : public EmployeeSection {
public:
    EmployeePersonalBox(const Clock& clock, EditState& state);

    void FillFields(const EmployeeRecord& record) override;
    void Read_Into(EmployeeRecord& record) const override;
    void ClearFields() override;
    /// After ClearFields().
    void Show_Defaults(const Employee& employee);
    /// Corrects the entries before they are checked.
    void Tidy();

    NumberBox* const txtSlNo = new NumberBox("txtSlNo", {.decimals = 0, .maximum = 9'999'999});
    TextBox* const txtName = new TextBox("txtName", 38);
    TextBox* const txtAge = new TextBox("txtAge");

private:
    TextBox* Text(const char* name, QString Employee::*member, int maxLength = 38);
    MemoBox* Address(const char* name, QString Employee::*member);
    void Show_Age();

    // Kept as a reference, so the clock must outlive this box.
    const Clock& clock;
    Bindings<Employee> bindings;
    NumberBox* const txtOrderingNo = new NumberBox("txtOrderingNo", {.decimals = 0, .maximum = 99'999});
    ComboBox* const cboSex = new ComboBox("cboSex", {"Male", "Female"});
    ComboBox* const cboMarital = new ComboBox("cboMarital", {"Married", "UnMarried"});
    // May be empty, so its date has to be tested with isValid() before an age is worked out.
    DateBox* const dtpDOB = new DateBox("dtpDOB", DateBox::MayBeEmpty);
    // Created in the constructor's initializer list, because its length limit is a constant of the
    // source file.
    MemoBox* const txtCPAddress;
};
