/*
 * Lists the employees of the current firm and lets one be picked. Load shows those with the chosen
 * status; typing into one of the three boxes replaces the list by a search over that column, which
 * covers every status. Both ways pass through Show, and Pick hands the current row's ID to the
 * session.
 */
#include "shell/screens/frmList.h"

#include "platform/ui/Layout.h"

namespace {

List<ListedEmployee>* Make_List()
{
    using C = GridColumn<ListedEmployee>;
    // PF and insurance numbers are texts but sort by value, so that 9 comes before 10.
    const std::vector columns{
        C::Number("Code", 0, &ListedEmployee::ID, {.decimals = 0}),
        C::Number("Sl.No.", 600, &ListedEmployee::SlNo, {.decimals = 0}),
        C::Text("PF No.", 1400, &ListedEmployee::PFAccountNo).Sorted_As_Number(),
        C::Text("Insurance No.", 1400, &ListedEmployee::InsuranceNo).Sorted_As_Number(),
        C::Text("Name", 3000, &ListedEmployee::Name),
    };
    return new List<ListedEmployee>("lvwWorkers", columns);
}

} // namespace

frmList::frmList(Session& session) : Screen(session, "List", "List"), lvwWorkers(Make_List())
{
    Column{Row{Captioned{"Name", txtName}, Captioned{"Insurance No.", txtInsuranceNo},
               Captioned{"PF No.", txtPFAccNo}},
           lvwWorkers, Row{Stretch{}, cmdSelect, cmdClose}}
        .Attach_To(this);
    lvwWorkers->Set_Visible_Rows(14);
    txtName->Restrict_To("[^']*");
    txtInsuranceNo->Allow_Digits_Only();
    txtPFAccNo->Allow_Digits_Only();
    Searches(txtName, "Name");
    Searches(txtInsuranceNo, "InsuranceNo");
    Searches(txtPFAccNo, "PFAccountNo");

    Set_Close_Button(cmdClose);
    On_Click(cmdSelect, [this] { Pick(); });
    connect(lvwWorkers, &GridView::Row_Activated, this, &frmList::Pick);
}

void frmList::Load()
{
    // Cleared so that closing without a pick leaves 0.
    session.glPickedEmployeeID = 0;
    Show(List_Employees(session.Working_Database(), session.glFirmID, session.gsEmployeeStatus));
}

void frmList::Searches(TextBox* box, const char* column)
{
    box->setAlignment(Qt::AlignCenter);
    // textEdited is sent for the user's edits only. Clearing the other boxes therefore starts no
    // search of its own, as it would with textChanged.
    connect(box, &TextBox::textEdited, this, [this, box, column] {
        for (TextBox* other : {txtName, txtInsuranceNo, txtPFAccNo}) {
            if (other != box)
                other->clear();
        }
        // Emptied first, so that after a failed search no rows of the former one can be picked.
        Show({});
        Guard("SearchProcess", [&] {
            Show(Search_Employees(session.Working_Database(), session.glFirmID, column, box->text()));
        });
    });
}

void frmList::Show(std::vector<ListedEmployee> employees)
{
    lvwWorkers->Set_Rows(std::move(employees));
    lvwWorkers->Set_Current(0);
}

void frmList::Pick()
{
    // Without a current row nothing happens and the screen stays open.
    if (const ListedEmployee* employee = lvwWorkers->Current()) {
        session.glPickedEmployeeID = employee->ID;
        close();
    }
}
