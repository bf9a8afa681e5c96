/*
 * Builds the form for the month's report details and ties each box to a member of MonthlyRecord.
 * The page keeps no values and has no load or save of its own: the Bindings passed in by the owner
 * carry them between record and boxes, so the constructor is all there is.
 */
#include "wages/screens/ReportDetailsPage.h"

#include "platform/ui/Layout.h"

ReportDetailsPage::ReportDetailsPage(Bindings<MonthlyRecord>& details)
{
    using M = MonthlyRecord;
    // Returns the control it has bound, so that a box can be created, bound and placed in one
    // expression. The local helpers capture by reference, which is sound because they are used
    // only while the constructor runs.
    const auto bound = [&](auto* control, auto member, auto... options) {
        details.Bind(control, member, options...);
        return control;
    };
    const auto date = [&](const char* name, QDate M::*member) { return bound(new DateBox(name), member); };
    const auto text = [&](const char* name, QString M::*member) {
        return bound(new TextBox(name, 48), member, Bindings<M>::AsTyped);
    };
    // Unlike text, this binds without AsTyped and so takes the default treatment of Bindings; it
    // also makes a shorter box, 25 instead of 48.
    const auto reference = [&](const char* name, QString M::*member) {
        return bound(new TextBox(name, 25), member);
    };

    // The cheque date is the one box that may be empty, since a month's details can be loaded
    // without that date. The pay mode box is a public member, so the page's owner can reach it.
    const Form challan{{"Pay Mode:", bound(cboChallan_PayMode, &M::Challan_PayMode)},
                       {"Payment Date:", date("dtpChallan_PaymentDate", &M::Challan_PaymentDate)},
                       {"Bank Name:", text("txtChallan_BankName", &M::Challan_BankName)},
                       {"Cheque No.:", text("txtChallan_ChequeNo", &M::Challan_ChequeNo)},
                       {"Cheque Date:", bound(new DateBox("dtpChallan_ChequeDate", DateBox::MayBeEmpty),
                                              &M::Challan_ChequeDate)}};
    const Form profTax{{"Challan No.:", text("txtProfTax_ChallanNo", &M::ProfTax_ChallanNo)},
                       {"Challan Date:", date("dtpProfTax_ChallanDate", &M::ProfTax_ChallanDate)},
                       {"Place:", text("txtProfTax_Place", &M::ProfTax_Place)},
                       {"Report Date:", date("dtpProfTax_Report_Date", &M::ProfTax_Report_Date)}};
    // The address is printed on the form as it was typed, line by line.
    const Captioned form12A{
        "Bank Name && Address:",
        bound(new MemoBox("txtForm12A_Bank_Address", 200, 3, MemoBox::AsTyped), &M::Form12A_Bank_Address)};
    const Form letters{{"Covering Letter Date:", date("dtpCoveringLetter_Date", &M::CoveringLetter_Date)},
                       {"Ref. No.:", reference("txtCoveringLetter_RefNo", &M::CoveringLetter_RefNo)},
                       {"Form-5 Date:", date("dtpForm5_Date", &M::Form5_Date)},
                       {"Form-10 Date:", date("dtpForm10_Date", &M::Form10_Date)}};
    const Form bank{{"Cheque No.:", reference("txtBankStatement_ChequeNo", &M::BankStatement_ChequeNo)},
                    {"Cheque Date:", date("dtpBankStatement_ChequeDate", &M::BankStatement_ChequeDate)}};

    Row{Expand{Column{Group{"Challan", challan}, Group{"Professional Tax (Form-5A)", profTax}, Stretch{}}},
        Expand{Column{Group{"Form-12A", form12A}, Group{QString(), letters}, Group{"Bank Statement", bank},
                      Stretch{}}}}
        .Attach_To(this);
}
