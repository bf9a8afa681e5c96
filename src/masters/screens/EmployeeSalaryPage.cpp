/*
 * Shows and edits an employee's pay: earnings, deductions, two bank accounts and the allowances.
 * Most boxes are bound to Employee members, but D.A., H.R.A. and gross salary are labels whose
 * figures are kept in pay. Typing in an earnings box raises Pay_Edited; Show_Preview takes the
 * computed figures, and Read_Into saves those in pay rather than the label texts. The allowance
 * grid is filled and read as a whole list, apart from the bindings.
 */
#include "masters/screens/EmployeeSalaryPage.h"

#include "core/Client.h"
#include "platform/ui/EditState.h"

namespace {

// Limits for typed percentages and for money allowances. The percentage rows of the allowance grid
// have a lower limit of their own.
constexpr NumberFormat percentage{.maximum = 999};
constexpr NumberFormat allowance{.maximum = 99'999};

Grid<AllowanceChoice>* Setup_Allowance_Grid()
{
    using C = GridColumn<AllowanceChoice>;
    const std::vector columns{
        C::Check(" ", 230, &AllowanceChoice::isAssigned).Editable(),
        C::Text("Allowance", 2000,
                [](const AllowanceChoice& row) -> QString {
                    // Marks the row on display only; the stored name gets no suffix.
                    return row.isPercentage ? row.name + " (%)" : row.name;
                }),
        C::Number("Value", 1200, &AllowanceChoice::value, allowance)
            .Editable()
            .Styled([](const AllowanceChoice& row, CellStyle& style) {
                // Both kinds of row share the Value column, so the limit is set row by row: 100
                // for a percentage, 99,999 for an amount.
                if (row.isPercentage)
                    style.number.maximum = 100;
            }),
    };
    return new Grid<AllowanceChoice>("sprAllowance", columns);
}

QString Share_Text(const std::optional<Currency>& share)
{
    // A missing share reads "0.00 ", while one that was computed, even as zero, is formatted
    // without decimals.
    return share ? Format_Fixed(*share, 0) + u' ' : QString("0.00 ");
}

} // namespace

template <class Number>
NumberBox* EmployeeSalaryPage::Amount(const char* name, Number Employee::*member, const NumberFormat& format)
{
    // Creates the box, binds it and lists it in amounts, so that ClearFields can empty it. The
    // constructor calls this from its initializer list, so bindings and amounts must be declared
    // in the class before the boxes made there.
    auto* box = new NumberBox(name, format);
    box->Set_Width(10);
    bindings.Bind(box, member);
    amounts.push_back(box);
    return box;
}

EmployeeSalaryPage::EmployeeSalaryPage(const Client& client, EditState& state)
    : sprAllowance(Setup_Allowance_Grid()),
      txtTravelling_Allowance(Amount("txtTravelling_Allowance", &Employee::Travelling_Allowance)),
      txtFood_Allowance(Amount("txtFood_Allowance", &Employee::Food_Allowance)),
      txtInsurance_Amount(Amount("txtInsurance_Amount", &Employee::Insurance_Amount)),
      txtIncomeTax(Amount("txtIncomeTax", &Employee::IncomeTax))
{
    using E = Employee;
    auto* chkIsDontShowInBankStatement =
        Named<QCheckBox>("chkIsDontShowInBankStatement", "Dont Show in Bank Statement");
    bindings.Bind(chkIsDontShowInBankStatement, &E::IsDontShowInBankStatement);
    lblGrossSalary->setFont(Bold_Font());

    // The order of the members must match the indexes 0 to 3 that Bank_Account uses: holder,
    // account number, bank, IFSC code.
    const Row accounts{
        Bank_Account(optActivebankAccountSetNo1, "_1",
                     {&E::BankAccountHolderName, &E::BankAccountNo, &E::BankName, &E::BankIFSCCode}),
        Bank_Account(optActivebankAccountSetNo2, "_2",
                     {&E::BankAccountHolderName_2, &E::BankAccountNo_2, &E::BankName_2, &E::BankIFSCCode_2}),
    };
    auto* fraSalary = Named<QWidget>("fraSalary");
    const Column entries{Expand{Row{Group{"EARNINGS", Earnings()}, Group{"DEDUCTIONS", Deductions()}}},
                         accounts, chkIsDontShowInBankStatement};
    Row{Expand{Frame{fraSalary, entries}}, Captioned{"Allowance", sprAllowance}}.Attach_To(this);
    state.Enable_While_Editing({fraSalary, sprAllowance});
    // Has to follow Bank_Account, which disables both frames and connects toggled; this change
    // then enables the first frame.
    optActivebankAccountSetNo1->setChecked(true);

    // Hidden boxes are still filled and saved, and count in the gross salary.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{lblTravelling_Allowance, txtTravelling_Allowance, lblFood_Allowance,
                                         txtFood_Allowance, lblInsurance_Amount, txtInsurance_Amount})
        widget->setVisible(client.Has_Travel_Food_Insurance());
    // The label and its list are shown or hidden together, as one without the other would make no
    // sense.
    lblTurnOver_Allowance_Type->setVisible(client.Has_TurnOver_Allowance());
    cboTurnOver_Allowance_Type->setVisible(client.Has_TurnOver_Allowance());
}

// textEdited is sent for typing only, so filling, clearing or previewing does not raise
// Pay_Edited.
NumberBox* EmployeeSalaryPage::Earning(NumberBox* box)
{
    connect(box, &QLineEdit::textEdited, this, &EmployeeSalaryPage::Pay_Edited);
    return box;
}

// Each entry box here goes through Earning, because it bears on the computed pay. The boxes in
// Deductions do not, so typing there starts no new preview.
LayoutItem EmployeeSalaryPage::Earnings()
{
    using E = Employee;
    const Form form{
        {"Basic Pay:", Earning(Amount("txtBasicPay", &E::BasicPay, {.typedDecimals = 0}))},
        {"D.A.:", Row{Earning(Amount("txtDA_Percentage", &E::DA_Percentage, percentage)), "%", Stretch{},
                      "D.A. Amount", lblDA_Amount}},
        {"H.R.A. (on Basic Pay):", Row{Earning(Amount("txtHRA_Percentage", &E::HRA_Percentage, percentage)),
                                       "%", Stretch{}, "HRA Amount", lblHRA_Amount}},
        {"CCA:", Earning(Amount("txtCCA", &E::CCA, allowance))},
        {"Special Allowance:", Earning(Amount("txtSpecialAllowance", &E::SpecialAllowance, allowance))},
        {lblTravelling_Allowance, Earning(txtTravelling_Allowance)},
        {lblFood_Allowance, Earning(txtFood_Allowance)},
        {"Gross Salary:", Row{lblGrossSalary, Stretch{}}},
        {lblTurnOver_Allowance_Type, Row{cboTurnOver_Allowance_Type, Stretch{}}},
    };
    return Column{form, Stretch{}};
}

LayoutItem EmployeeSalaryPage::Deductions()
{
    using E = Employee;
    auto* txtLIC_AccountNos = new MemoBox("txtLIC_AccountNos", 250);
    bindings.Bind(txtLIC_AccountNos, &E::LIC_AccountNos);
    const Form form{
        {"Income Tax:", txtIncomeTax},
        {"Edu.Cess (on Income Tax):",
         Row{Amount("txtEduCess_Percentage", &E::EduCess_Percentage, percentage), "%", Stretch{}}},
        {"LIC:", Amount("txtLIC", &E::LIC)},
        {"LIC Account No.s:", txtLIC_AccountNos},
        {lblInsurance_Amount, txtInsurance_Amount},
        {"Leave Days/Year:",
         Amount("txtLeaveDaysPerYear", &E::LeaveDaysPerYear,
                {.decimals = Currency::places, .typedDecimals = 0, .maximum = 365, .padded = false})},
    };
    return Column{form, Stretch{}};
}

// Builds one account set: a radio button and a frame of four boxes. The suffix keeps the control
// names of the two sets apart.
LayoutItem EmployeeSalaryPage::Bank_Account(QRadioButton* option, const QString& suffix,
                                            const std::array<QString Employee::*, 4>& members)
{
    const auto box = [&](const char* name, int member) {
        auto* text = new TextBox(name + suffix, 200);
        text->setAlignment(Qt::AlignCenter);
        // Both sets are bound whatever the choice, so the details of the inactive account are kept
        // when the record is saved.
        bindings.Bind(text, members[member]);
        bankBoxes.push_back(text);
        return text;
    };
    auto* frame = Named<QWidget>("fraBankAccount" + suffix);
    // Starts disabled, then follows its radio button, so only the active account can be edited.
    frame->setEnabled(false);
    connect(option, &QRadioButton::toggled, frame, &QWidget::setEnabled);
    return Column{option, Frame{frame, Form{{"A/c. holder Name", box("txtBankAccountHolderName", 0)},
                                            {"Account No.", box("txtBankAccountNo", 1)},
                                            {"Bank Name", box("txtBankName", 2)},
                                            {"IFSC Code", box("txtBankIFSCCode", 3)}}}};
}

void EmployeeSalaryPage::Show_Pay(const Employee& employee)
{
    bindings.Show(employee);
    // Read_Into takes these figures from pay, so they must be set along with the labels, or the
    // last employee's would be saved.
    pay = {employee.DA, employee.HRA, employee.GrossSalary};
    lblDA_Amount->Set_Value(employee.DA);
    lblHRA_Amount->Set_Value(employee.HRA);
    lblGrossSalary->Set_Value(employee.GrossSalary);
    // An unknown type gives a negative index, which std::max turns into the first item; Read_Into
    // saves that as an empty type. Below, set number 2 or more selects the second account, and 0
    // or 1 the first.
    cboTurnOver_Allowance_Type->setCurrentIndex(
        std::max(0, cboTurnOver_Allowance_Type->Find_List_Item(employee.TurnOver_Allowance_Type)));
    (employee.ActivebankAccountSetNo > 1 ? optActivebankAccountSetNo2 : optActivebankAccountSetNo1)
        ->setChecked(true);
}

void EmployeeSalaryPage::FillFields(const EmployeeRecord& record)
{
    Show_Pay(record.employee);
    sprAllowance->Set_Rows(record.allowances);
}

void EmployeeSalaryPage::ClearFields()
{
    // Also resets pay and the account choice. The allowance grid keeps its rows.
    Show_Pay({});
    for (NumberBox* box : amounts)
        box->clear();
    // These three are listed in amounts too, so the zero has to be written after the loop has
    // emptied them.
    for (NumberBox* box : {txtTravelling_Allowance, txtFood_Allowance, txtInsurance_Amount})
        box->setText("0");
    for (QLabel* amount : {lblDA_Amount, lblHRA_Amount, lblGrossSalary})
        amount->clear();
}

void EmployeeSalaryPage::Show_Preview(const PayPreview& preview)
{
    // Keeps the figures for Read_Into, so that what is saved is what was previewed.
    pay = preview;
    lblDA_Amount->setText(Share_Text(pay.DA));
    lblHRA_Amount->setText(Share_Text(pay.HRA));
    lblGrossSalary->setText(Format_Plain(pay.GrossSalary));
    // Replaces what stands in the box, even a typed tax, and empties it if the preview has none.
    // setText sends no textEdited, so no further preview follows.
    txtIncomeTax->setText(pay.IncomeTax ? Format_Amount(*pay.IncomeTax) : QString());
}

void EmployeeSalaryPage::Read_Into(EmployeeRecord& record) const
{
    Employee& employee = record.employee;
    bindings.Read_Into(employee);
    // A share that was not computed is saved as zero.
    employee.DA = pay.DA.value_or(0);
    employee.HRA = pay.HRA.value_or(0);
    employee.GrossSalary = pay.GrossSalary;
    // Index 0 stands for no type and -1 for no selection; both are saved as an empty text.
    employee.TurnOver_Allowance_Type = cboTurnOver_Allowance_Type->currentIndex() > 0
                                           ? cboTurnOver_Allowance_Type->currentText()
                                           : QString();
    // Saved as 1 or 2, which Show_Pay turns back into the same choice.
    employee.ActivebankAccountSetNo = optActivebankAccountSetNo2->isChecked() ? 2 : 1;
    record.allowances = sprAllowance->Rows();
}

void EmployeeSalaryPage::Tidy()
{
    // Covers the boxes of both account sets, as Read_Into saves both.
    for (TextBox* box : bankBoxes)
        box->setText(box->Trimmed());
}
