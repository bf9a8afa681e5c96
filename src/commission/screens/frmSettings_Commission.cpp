/*
 * Edits a firm's six bag-sale rate sets, its incentive values and its packing rates. Bindings link
 * each number box to a field of CommissionSet, so FillFields and SaveFields move values without
 * naming the boxes. The incentive values appear once on screen but are written into each of the
 * six sets. Starting an edit also brings in the packing units of the inventory file.
 */
#include "commission/screens/frmSettings_Commission.h"

#include "platform/ui/Layout.h"

#include <QFile>

namespace {

Grid<PackingUnit>* Setup_Units_Grid()
{
    using C = GridColumn<PackingUnit>;
    // Only the rate can be edited; the unit names come from the stored rates and the inventory
    // file.
    const std::vector columns{
        C::Text("Units", 1400, &PackingUnit::Name),
        C::Number("Rate", 800, &PackingUnit::Rate, {.maximum = 9999}).Editable(),
    };
    return new Grid<PackingUnit>("sprUnits", columns);
}

} // namespace

frmSettings_Commission::frmSettings_Commission(Session& session)
    : SettingsScreen(session, "Settings: Commission", "Settings: Bag Sale",
                     {.secondQuestion = "Are your sure?"}),
      sprUnits(Setup_Units_Grid())
{
    auto* fraTarnUlko = Named<QGroupBox>("fraTarnUlko", "Tarn-Ulko");
    auto* fraInventory = Named<QGroupBox>("fraInventory", "Inventory");
    NumberBox* bill = Make_Incentive_Box("txtBill_Incentive_Value", &CommissionSet::Bill_Incentive_Value);
    NumberBox* processing =
        Make_Incentive_Box("txtProcessing_Incentive_Value", &CommissionSet::Processing_Incentive_Value);
    NumberBox* roasting =
        Make_Incentive_Box("txtRoastingLog_Incentive_Value", &CommissionSet::RoastingLog_Incentive_Value);
    lblValue->setBuddy(bill);

    // Elements in braces are evaluated from left to right, so the frame of set 1 is made first.
    // Make_Set_Frame relies on this to find the first box.
    Set_Content(Row{
        Column{Row{Make_Set_Frame(1), Make_Set_Frame(2), Make_Set_Frame(3)},
               Row{Make_Set_Frame(4), Make_Set_Frame(5), Make_Set_Frame(6)},
               Group{fraTarnUlko, Row{"Incentive On:", optKg, optAmount, Stretch{}, lblValue, bill}}},
        Column{Group{fraInventory, Column{Captioned{"Processing Incentive for 1 Kg.", processing},
                                          Captioned{"Roasting Log Incentive for 1 Kg.", roasting}}},
               Expand{Group{"Packing Order", sprUnits}}},
    });
    state.Enable_While_Editing({fraTarnUlko, fraInventory, sprUnits});
    // The two options exclude each other, so this one signal covers a change in either direction.
    // The call below sets the caption before any change has happened.
    connect(optAmount, &QRadioButton::toggled, this, &frmSettings_Commission::Set_Incentive_Caption);
    Set_Incentive_Caption();
}

// Binds its boxes to setBoxes at number - 1, so frame 6 uses index 5, and a number outside 1 to 6
// makes at() throw.
QGroupBox* frmSettings_Commission::Make_Set_Frame(int number)
{
    const auto box = [&](const QString& name, Currency CommissionSet::*rate) {
        // The number replaces %1 in the name: for set 3, "txtDiscountSale_%1_2" becomes
        // "txtDiscountSale_3_2".
        auto* made =
            new NumberBox(name.arg(number), {.decimals = 4, .minimum = -9'000'000'000, .padded = false});
        made->Set_Width(8);
        setBoxes.at(number - 1).Bind(made, rate);
        // Keeps the first box ever made, the net sale of set 1, which Begin_Edit gives the focus.
        firstBox = firstBox ? firstBox : made;
        return made;
    };
    auto* frame = Named<QGroupBox>(QString("fraSet%1").arg(number), QString("Bag Sale: Set-%1").arg(number));
    Form{{"Net Sale:", box("txtNetSale_%1", &CommissionSet::NetSale)},
         {"Discount Sale-1:", box("txtDiscountSale_%1_1", &CommissionSet::DiscountSale_1)},
         {"Discount Sale-2:", box("txtDiscountSale_%1_2", &CommissionSet::DiscountSale_2)},
         {"Discount Sale-3:", box("txtDiscountSale_%1_3", &CommissionSet::DiscountSale_3)},
         {"Total Bags:", box("txtTotalBags_%1", &CommissionSet::TotalBags)}}
        .Attach_To(frame);
    state.Enable_While_Editing({frame});
    return frame;
}

// All boxes made here share one binding, which SaveFields reads once for each set.
NumberBox* frmSettings_Commission::Make_Incentive_Box(const QString& name, Currency CommissionSet::*value)
{
    auto* box = new NumberBox(name, {.maximum = 999});
    incentiveBoxes.Bind(box, value);
    return box;
}

void frmSettings_Commission::Set_Incentive_Caption()
{
    lblValue->setText(optAmount->isChecked() ? "Incentive %:" : "Incentive for 1 Kg.:");
}

void frmSettings_Commission::FillFields()
{
    CommissionRates rates = Load_Commission_Rates(session.Working_Database(), firmID);
    // Until the first save neither option is chosen, which exclusive buttons would not allow.
    const QRadioButton* chosen = Is_Bill_Incentive_Per_Kg(rates.Incentives()) ? optKg : optAmount;
    for (QRadioButton* option : {optKg, optAmount}) {
        option->setAutoExclusive(false);
        // For a firm without sets the second condition is false for both options, so neither is
        // checked. This must come before the resize below, after which the list is no longer
        // empty.
        option->setChecked(option == chosen && !rates.sets.empty());
        option->setAutoExclusive(true);
    }
    incentiveBoxes.Show(rates.Incentives());
    // Makes the loop's indexes valid: with 0 stored sets, six default ones are shown, and with
    // more than six the rest are dropped.
    rates.sets.resize(rateSetCount);
    for (int set = 0; set < rateSetCount; ++set)
        setBoxes[set].Show(rates.sets[set]);
    sprUnits->Set_Rows(rates.units);
}

// Passes the units in the grid together with the inventory data set to With_Inventory_Units and
// shows the result. With no year file named, or none at that path, the grid keeps its stored
// units.
void frmSettings_Commission::Fill_Units_From_Inventory()
{
    const DataSet inventory =
        Load_Data_Sets(session.Working_Database(), firmID, session.installation.databasePassword).inventory;
    if (inventory.year.isEmpty())
        return;
    if (!QFile::exists(inventory.year)) {
        prompts.Error("Inventory data file not found.");
        return;
    }
    // Created after the checks, so the error box above does not appear under a busy pointer.
    const BusyPointer busy;
    sprUnits->Set_Rows(With_Inventory_Units(sprUnits->Rows(), inventory));
}

void frmSettings_Commission::Begin_Edit()
{
    // A failure here shows the error box but does not stop the edit; the stored units remain and
    // the focus is still set.
    Guard("Fill_Units_From_Inventory", [this] { Fill_Units_From_Inventory(); });
    firstBox->setFocus();
}

void frmSettings_Commission::SaveFields()
{
    CommissionRates rates{.units = sprUnits->Rows()};
    // The sets are appended in the order of setBoxes, the same order in which FillFields shows
    // them again.
    for (const Bindings<CommissionSet>& boxes : setBoxes) {
        CommissionSet& set = rates.sets.emplace_back();
        set.Bill_Incentive_On = optKg->isChecked() ? "Kg" : "Amount";
        boxes.Read_Into(set);
        // Repeats the shared values: a processing incentive of 2 ends up as 2 in all six sets.
        incentiveBoxes.Read_Into(set);
    }
    Save_Commission_Rates(session.Working_Database(), firmID, rates);
}
