#include "shell/screens/frmMasterList.h"

#include "platform/ui/Layout.h"
#include "shell/PickLists.h"

using C = GridColumn<Choice>;

frmMasterList::frmMasterList(Session& session)
    : Screen(session, "Master List", ""),
      lvwNames(new List<Choice>("lvwNames",
                                {C::Number("ID", 0, &Choice::id), C::Text("Name", 3500, &Choice::text)}))
{
    Column{Form{{"Name:", txtName}}, lvwNames, Row{Stretch{}, cmdSelect, cmdClose}}.Attach_To(this);
    Set_Close_Button(cmdClose);
    On_Click(cmdSelect, [this] { Pick(); });
    connect(lvwNames, &GridView::doubleClicked, this, &frmMasterList::Pick);
    connect(txtName, &TextBox::textEdited, this, &frmMasterList::SearchProcess);
}

void frmMasterList::SearchProcess()
{
    lvwNames->Set_Rows({});
    Guard("SearchProcess",
          [this] { lvwNames->Set_Rows(Search_Allowances(session.Working_Database(), txtName->text())); });
    lvwNames->Set_Current(0);
}

void frmMasterList::Pick()
{
    if (const Choice* allowance = lvwNames->Current()) {
        session.glPickedAllowanceID = allowance->id;
        close();
    }
}
