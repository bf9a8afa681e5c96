#include "masters/screens/frmContriPerce.h"

#include "database/FirstStart.h"
#include "database/WorkingYear.h"
#include "masters/ContributionPercentages.h"
#include "platform/ui/Layout.h"

namespace {

constexpr Currency highestRate = 30;

} // namespace

frmContriPerce::frmContriPerce(Session& session)
    : Screen(session, "Contribution Percentages", "Contribution Percentages")
{
    auto* fraWorkerContri = Named<QGroupBox>("fraWorkerContri", "Employer Contribution  ( % per Month )");
    auto* fraOwnerContri = Named<QGroupBox>("fraOwnerContri", "Employee Contribution  ( % per Month )");
    Column{
        Group{fraWorkerContri,
              Row{Form{{"ESI:", txtOwnerESI}, {"PF:", txtOwnerPF}, {"Statutory Rate:", txtStatutoryRate}},
                  Form{{"Acc. No. 1:", txtAccNo1}, {"Acc. No. 2:", txtAccNo2}, {"Acc. No. 10:", txtAccNo10}},
                  Column{Form{{"Acc. No. 21:", txtAccNo21}, {"Acc. No. 22:", txtAccNo22}}, Stretch{}}}},
        Group{fraOwnerContri, Row{Captioned{"ESI", txtWorkerESI}, Captioned{"PF", txtWorkerPF}, Stretch{}}},
        Row{Stretch{}, cmdEditSave, cmdDefaultCancel, cmdClose}}
        .Attach_To(this);

    state.Swap_Caption(cmdEditSave, "&Edit", "&Save");
    state.Swap_Caption(cmdDefaultCancel, "&Default", "&Cancel");
    state.Enable_While_Editing({fraWorkerContri, fraOwnerContri});
    state.Enable_While_Viewing({cmdClose});
    Set_Close_Button(cmdClose);

    On_Click(cmdEditSave, [this] { state.Is_Editing() ? Save() : Set_Edit_Mode(); });
    On_Click(cmdDefaultCancel, Typing::Discarded,
             [this] { state.Is_Editing() ? Cancel() : Load_Default_Rates(); });
    connect(txtOwnerPF, &NumberBox::textEdited, txtStatutoryRate, &NumberBox::setText);
}

NumberBox* frmContriPerce::Box(const char* name, double Contributions::*member)
{
    auto* box = new NumberBox(name, {.decimals = 4, .minimum = -9999, .maximum = 9999, .padded = false});
    fields.Bind(box, member);
    return boxes.emplace_back(box);
}

bool frmContriPerce::May_Close()
{
    return !state.Is_Editing() || Refuse("Save or Cancel the Changes.", cmdEditSave);
}

void frmContriPerce::Load()
{
    stored = Load_Contributions(session.Working_Database());
    fields.Show(stored.value_or(Contributions{}));
    Update_Rate_Globals();
}

void frmContriPerce::Update_Rate_Globals()
{
    session.rates = To_Rates(stored.value_or(Contributions{}));
}

void frmContriPerce::Set_Edit_Mode()
{
    state.Set_Editing(true);
    txtOwnerESI->setFocus();
}

void frmContriPerce::Cancel()
{
    state.Set_Editing(false);
    if (stored)
        fields.Show(*stored);
    else
        std::ranges::for_each(boxes, &NumberBox::clear);
}

bool frmContriPerce::Validate_Rates(const Contributions& typed)
{
    for (NumberBox* box : boxes) {
        if (box->Is_Empty() || box->Value() > highestRate)
            return Refuse(box == txtOwnerESI || box == txtOwnerPF ? "Wrong Value" : "Wrong Value.", box);
    }
    if (txtStatutoryRate->Value() != txtOwnerPF->Value())
        return Refuse("Mismatching in PF Rate & StatutoryRate", txtOwnerPF);
    if (!Do_Accounts_Add_Up(typed))
        return Refuse("Mismatching in PF Rate & Acc.No.1 & Acc.No.10", txtOwnerPF);
    return true;
}

void frmContriPerce::Save()
{
    Contributions typed;
    fields.Read_Into(typed);
    if (Validate_Rates(typed) && prompts.Confirm("Save Changes ?"))
        SaveFields(typed);
}

void frmContriPerce::Load_Default_Rates()
{
    if (prompts.Confirm("Save Default Values ?"))
        SaveFields(defaultContributions);
}

void frmContriPerce::SaveFields(const Contributions& contributions)
{
    Guard("SaveFields", [&] {
        Save_Contributions(session.Working_Database(), contributions);
        stored = contributions;
        Update_Rate_Globals();
        fields.Show(contributions);
        state.Set_Editing(false);
    });
}
