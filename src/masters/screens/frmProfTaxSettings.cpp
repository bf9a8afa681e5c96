/*
 * Keeps the professional tax settings, each with a date of effect and an amount for each of five
 * salary bands. Picking a row in the list copies its setting into the boxes and its ID into
 * shownID, which Save and Delete then act on; an ID of 0 stands for a new setting. Save and Delete
 * both finish by clearing the boxes through Cancel and reading the list again.
 */
#include "masters/screens/frmProfTaxSettings.h"

#include "masters/ProfTaxSettings.h"
#include "platform/ui/Layout.h"

frmProfTaxSettings::frmProfTaxSettings(Session& session)
    : RecordScreen(session, "Professional Tax Settings", "Professional Tax Settings",
                   "Save or Cancel the Changes.")
{
    using S = ProfTaxSetting;
    auto* fraPT = Named<QGroupBox>("fraPT");
    // Braced lists are evaluated from left to right, so the boxes are numbered in the order
    // written here: txtSalary1 for the band from 3,000 up to txtSalary5 for 15,000 and above.
    const Row bands{Form{{"Effect from:", dtpEntryDate},
                         {"Not less than Rs. 3,000  but less than Rs. 5,000", Add_Band(&S::Salary3000)},
                         {"Not less than Rs. 5,000  but less than Rs. 8,000", Add_Band(&S::Salary5000)}},
                    Form{{"Not less than Rs. 8,000  but less than Rs. 10,000", Add_Band(&S::Salary8000)},
                         {"Not less than Rs. 10,000  but less than Rs. 15,000", Add_Band(&S::Salary10000)},
                         {"Not less than Rs. 15,000  and above", Add_Band(&S::Salary15000)}}};
    Column{Row{Group{fraPT, Column{bands, Stretch{}}}, lvwPT},
           Row{Stretch{}, cmdNewSave, cmdEditCancel, cmdDelete, cmdClose}}
        .Attach_To(this);

    // The list is no higher than the bands, and keeps its width: beside the two columns of bands
    // it would otherwise give way and cut its dates short.
    lvwPT->Set_Visible_Rows(4);
    lvwPT->setMinimumWidth(lvwPT->sizeHint().width());
    fields.Bind(dtpEntryDate, &S::EntryDate);
    // Must come after the bands are added, since it clears the boxes that txtSalary holds by then.
    ClearFields();
    state.Enable_While_Editing({fraPT});
    state.Enable_While_Viewing({lvwPT});

    connect(lvwPT, &GridView::Row_Chosen, this, &frmProfTaxSettings::Pick);
    connect(lvwPT, &GridView::Row_Activated, this, &frmProfTaxSettings::Pick);
}

std::vector<GridColumn<frmProfTaxSettings::Line>> frmProfTaxSettings::Set_List_Columns()
{
    using C = GridColumn<Line>;
    return {C::Number("Sl.", 700, &Line::number, {.decimals = 0}).Aligned(Qt::AlignLeft),
            C::Date("Date", 1300, [](const Line& line) {
                return line.setting.EntryDate;
            }).Aligned(Qt::AlignHCenter)};
}

// The name comes from the count before the box is added: with two boxes present, the next is
// txtSalary3. Binding here ties the band to its member, so Show and Read_Into need no list of
// bands.
NumberBox* frmProfTaxSettings::Add_Band(Currency ProfTaxSetting::*member)
{
    auto* box =
        new NumberBox(QString("txtSalary%1").arg(txtSalary.size() + 1), {.decimals = 0, .maximum = 9999});
    box->setAlignment(Qt::AlignCenter);
    fields.Bind(box, member);
    return txtSalary.emplace_back(box);
}

void frmProfTaxSettings::Fill_ProfTax_List()
{
    std::vector<Line> lines;
    // The number is taken before the row is added, so the first setting gets 1.
    for (const ProfTaxSetting& setting : Load_ProfTax_Settings(session.Working_Database()))
        lines.push_back({static_cast<int>(lines.size()) + 1, setting});
    lvwPT->Set_Rows(std::move(lines));
}

void frmProfTaxSettings::Pick(int row)
{
    const ProfTaxSetting& setting = lvwPT->At(row).setting;
    shownID = setting.ID;
    fields.Show(setting);
    Set_View_Mode(true);
}

// Resetting shownID matters as much as emptying the boxes: otherwise a new setting would be saved
// under the ID of the one picked before.
void frmProfTaxSettings::ClearFields()
{
    shownID = 0;
    dtpEntryDate->Set_Date(session.clock.Today());
    std::ranges::for_each(txtSalary, &NumberBox::clear);
}

void frmProfTaxSettings::Start_New()
{
    ClearFields();
    Set_Edit_Mode(dtpEntryDate);
}

void frmProfTaxSettings::Start_Edit()
{
    Set_Edit_Mode(dtpEntryDate);
    cmdDelete->setEnabled(true); // A setting can be deleted in the middle of changing it.
}

// Clearing drops the picked setting, so the window returns to viewing with no record to edit or
// delete.
void frmProfTaxSettings::Cancel()
{
    Set_View_Mode(false);
    ClearFields();
}

void frmProfTaxSettings::Save()
{
    ProfTaxSetting typed{.ID = shownID};
    fields.Read_Into(typed);
    // The ID goes along with the date, so the check is given the identity of the setting being
    // changed.
    if (!Is_EntryDate_Free(session.Working_Database(), typed)) {
        Refuse("Settings already present for this date.", dtpEntryDate);
        return;
    }
    if (!prompts.Confirm_Twice("Save Details?"))
        return;
    // After a failed save the window stays in entry with the typed amounts.
    if (!Guard("SaveFields", [&] { Save_ProfTax_Setting(session.Working_Database(), typed); }))
        return;
    Cancel();
    Fill_ProfTax_List();
}

void frmProfTaxSettings::Delete()
{
    if (!prompts.Confirm_Twice("Delete Professional Tax Settings?"))
        return;
    // The deletion has to precede Cancel, which sets shownID to 0.
    Delete_ProfTax_Setting(session.Working_Database(), shownID);
    Cancel();
    Fill_ProfTax_List();
}
