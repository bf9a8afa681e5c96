/*
 * Shows and edits an employee's identity, addresses and contact person. Controls are bound to
 * Employee members, some at once by Text and Address, the others at the end of the constructor;
 * FillFields and Read_Into then move the values through the bindings. Age and date of birth drive
 * each other: editing the date recomputes the age, and typing an age moves the date. For a new
 * employee, ClearFields empties the box before Show_Defaults adds the suggested values.
 */
#include "masters/screens/EmployeePersonalBox.h"

#include "platform/ui/Controls.h"
#include "platform/ui/EditState.h"
#include "platform/ui/Layout.h"
#include "platform/values/Clock.h"

#include <QRegularExpression>

namespace {

// Shared by the present, permanent and contact addresses.
constexpr int addressLength = 98;

} // namespace

EmployeePersonalBox::EmployeePersonalBox(const Clock& clock, EditState& state)
    : clock(clock), txtCPAddress(new MemoBox("txtCPAddress", addressLength, 2, MemoBox::AsTyped))
{
    // Only typing is limited, so that a computed age of 100 is not cut to 10.
    txtAge->Restrict_To(".{0,2}");
    txtAge->Set_Width(3);
    txtName->setMinimumWidth(Width_Of(this, 42));

    using E = Employee;
    auto* fraEntry = Named<QWidget>("fraEntry");
    auto* fraContactPerson = Named<QGroupBox>("fraContactPerson", "Contact Person");
    const Form identity{
        {Required_Label("Serial No.:"), Row{txtSlNo, Stretch{}, Form{{"Ordering No.:", txtOrderingNo}}}},
        {Required_Label("Name:"), txtName},
        {"Father/Husband Name:  ", Text("txtFHName", &E::FHName)},
        {"Sex:", Row{cboSex, Stretch{}, Form{{"Age:", txtAge}}}},
        {"Marital Status :", Row{cboMarital, Stretch{}, Form{{"DOB:", dtpDOB}}}},
        {"Dispensary :", Text("txtDispensary", &E::Dispensary, 40)},
    };
    const Row addresses{Captioned{"Present Address", Address("txtPresAddress", &E::PresentAddress)},
                        Captioned{"Permanent Address", Address("txtPermAddress", &E::PermanentAddress)}};
    const Form whereabouts{
        {"Place", Row{Text("txtPresPlace", &E::PresentPlace), Text("txtPermPlace", &E::PermanentPlace)}},
        {"Phone No.:", Text("txtPhone", &E::Phone)},
    };
    const Form contact{2,
                       {{"Name:", Text("txtCPName", &E::CPName)},
                        {"Address:", txtCPAddress},
                        {"Place:", Text("txtCPPlace", &E::CPPLace)},
                        {"Phone No.:", Text("txtCPPhone", &E::CPPhone)}}};
    Frame{this, Column{Frame{fraEntry, Column{identity, addresses, whereabouts}},
                       Group{fraContactPerson, contact}, Stretch{}}};
    state.Enable_While_Editing({fraEntry, fraContactPerson});

    bindings.Bind(txtSlNo, &E::SlNo);
    bindings.Bind(txtOrderingNo, &E::OrderingNo);
    bindings.Bind(txtName, &E::Name);
    bindings.Bind(cboSex, &E::Sex);
    bindings.Bind(txtAge, &E::Age, Bindings<E>::AsTyped);
    bindings.Bind(cboMarital, &E::MaritalStatus);
    bindings.Bind(dtpDOB, &E::DOB);
    bindings.Bind(txtCPAddress, &E::CPAddress);

    connect(dtpDOB, &DateBox::Date_Edited, this, &EmployeePersonalBox::Show_Age);
    // textEdited is sent for typing but not for setText, so the age written by Show_Age does not
    // come back here and overwrite the exact birth date. Typing 30 sets the date to today's day
    // and month 30 years ago; std::max keeps a negative number from giving a future date.
    connect(txtAge, &QLineEdit::textEdited, this, [this](const QString& age) {
        const int years = std::max(0, static_cast<int>(Leading_Number(age).Rupees()));
        dtpDOB->Set_Date(this->clock.Today().addYears(-years));
    });
}

// Creating and binding in one call lets the layout code name a control and its member together.
TextBox* EmployeePersonalBox::Text(const char* name, QString Employee::*member, int maxLength)
{
    auto* box = new TextBox(name, maxLength);
    bindings.Bind(box, member);
    return box;
}

MemoBox* EmployeePersonalBox::Address(const char* name, QString Employee::*member)
{
    auto* box = new MemoBox(name, addressLength);
    bindings.Bind(box, member);
    return box;
}

void EmployeePersonalBox::Show_Age()
{
    // Without a birth date the text stays as it is, so FillFields leaves the stored age in view.
    if (dtpDOB->Date().isValid())
        txtAge->setText(QString::number(Get_Age(dtpDOB->Date(), clock.Today())));
}

void EmployeePersonalBox::FillFields(const EmployeeRecord& record)
{
    bindings.Show(record.employee);
    cboMarital->Select_Text(record.employee.MaritalStatus == "Married" ? "Married" : "UnMarried");
    // Runs after Show, so an age counted up to today replaces the stored one.
    Show_Age();
}

void EmployeePersonalBox::Read_Into(EmployeeRecord& record) const
{
    // Strips spaces at the two ends of the whole text only; line breaks and the indent of inner
    // lines remain.
    static const QRegularExpression outerBlanks(R"(\A +| +\z)");
    bindings.Read_Into(record.employee);
    // Has to follow the bindings, which write the same member.
    record.employee.CPAddress = txtCPAddress->toPlainText().remove(outerBlanks);
}

void EmployeePersonalBox::ClearFields()
{
    bindings.Show({.DOB = clock.Today()});
    // The numbers are emptied after Show, so none appears until Show_Defaults or the user enters
    // one.
    txtSlNo->clear();
    txtOrderingNo->clear();
}

void EmployeePersonalBox::Show_Defaults(const Employee& employee)
{
    // A serial number of zero or less means no suggestion, and the box stays empty.
    if (employee.SlNo > 0)
        txtSlNo->Set_Value(employee.SlNo);
    cboSex->Select_Text(employee.Sex);
    cboMarital->Select_Text(employee.MaritalStatus);
}

void EmployeePersonalBox::Tidy()
{
    txtName->setText(txtName->Trimmed());
    // Without a choice the sex is saved as "Male".
    if (!cboSex->Has_Choice())
        cboSex->Select_Text("Male");
}
