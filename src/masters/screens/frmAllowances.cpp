#include "masters/screens/frmAllowances.h"

#include "core/Lookups.h"
#include "masters/AllowanceMaster.h"
#include "platform/ui/Layout.h"
#include "shell/screens/frmMasterList.h"

namespace {

const Allowance blank{.Type = "Percentage"};

} // namespace

frmAllowances::frmAllowances(Session& session)
    : RecordScreen(session, "Allowances", "", "Save or Cancel the Record")
{
    auto* fraDetails = Named<QGroupBox>("fraDetails");
    Column{Group{fraDetails, Form{{Bold_Label("Name:"), txtName},
                                  {"", Row{optPercentage, optAmount, Stretch{}}},
                                  {Bold_Label("Value:"), txtValue},
                                  {"Remarks:", txtRemarks}}},
           Row{Stretch{}, browser, Stretch{}}, Row{cmdNewSave, cmdEditCancel, cmdDelete, cmdList, cmdClose}}
        .Attach_To(this);

    fields.Bind(txtName, &Allowance::Name);
    fields.Bind(txtValue, &Allowance::Value);
    fields.Bind(txtRemarks, &Allowance::Remarks);
    state.Enable_While_Editing({fraDetails});
    state.Enable_While_Viewing({browser, cmdList});
    Set_Pending_Edit_Check({.ending = ""});

    On_Click(cmdList, [this] { Pick_From_List(); });
    connect(browser, &Browser::Moved, this, &frmAllowances::FillFields);
    connect(browser, &Browser::Passed_First, this, [this] { prompts.Inform("First Allowances Details"); });
    connect(browser, &Browser::Passed_Last, this, [this] { prompts.Inform("Last Allowances Details"); });
}

void frmAllowances::Load()
{
    browser->Set_IDs(Load_Allowance_IDs(session.Working_Database()));
    browser->Move_To_Position(browser->Count() - 1);
    FillFields();
}

void frmAllowances::Show(const Allowance& allowance)
{
    fields.Show(allowance);
    (allowance.Type == "Percentage" ? optPercentage : optAmount)->setChecked(true);
    if (allowance.Value == 0)
        txtValue->clear();
}

void frmAllowances::FillFields()
{
    Allowance allowance = blank;
    if (!browser->Is_Empty()) {
        Guard("FillFields",
              [&] { allowance = Load_Allowance(session.Working_Database(), browser->Current_ID()); });
    }
    Show(allowance);
    Set_View_Mode(allowance.ID != 0);
    cmdList->setEnabled(!browser->Is_Empty());
}

void frmAllowances::Pick_From_List()
{
    if (Show_Modal<frmMasterList>(session) && browser->Move_To(session.glPickedAllowanceID))
        FillFields();
}

void frmAllowances::Start_New()
{
    Show(blank);
    isNew = true;
    Set_Edit_Mode(txtName);
}

void frmAllowances::Start_Edit()
{
    isNew = false;
    Set_Edit_Mode(txtName);
}

bool frmAllowances::ValidateFields(const Allowance& typed)
{
    txtName->setText(typed.Name);
    if (typed.Name.isEmpty())
        return Refuse("Allowances Name should not be Empty", txtName);
    if (txtValue->Is_Empty())
        return Refuse("Allowances Invalid Value", txtValue);
    if (IsNameExists(session.Working_Database(), allowanceTable.Name(), typed.Name, typed.ID))
        return Refuse("Allowances Name already used", txtName);
    return true;
}

void frmAllowances::Save()
{
    Allowance typed{.ID = isNew ? 0 : browser->Current_ID(),
                    .Type = optPercentage->isChecked() ? "Percentage" : "Amount"};
    fields.Read_Into(typed);
    if (!ValidateFields(typed) || !prompts.Confirm("Save Allowances Details?"))
        return;
    Guard("SaveFields", [&] {
        const int id = Save_Allowance(session.Working_Database(), typed);
        if (isNew)
            browser->Append(id);
        FillFields();
    });
}

void frmAllowances::Delete()
{
    if (Is_Allowance_In_Use(session.Working_Database(), browser->Current_ID())) {
        prompts.Error("Allowance is in Use\r\nSo you can't delete");
    } else if (prompts.Confirm_Twice("Delete Allowances Details?")) {
        Delete_Allowance(session.Working_Database(), browser->Current_ID());
        browser->Remove_Current();
        FillFields();
    }
}
