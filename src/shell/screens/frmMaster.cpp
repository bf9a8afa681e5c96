#include "shell/screens/frmMaster.h"

#include "core/screens/Workspace.h"
#include "platform/ui/Layout.h"
#include "shell/Masters.h"

frmMaster::frmMaster(Session& session, const char* kind)
    : RecordScreen(session, kind, kind, "Save or Cancel the Entry."),
      FormName(kind),
      sprList(new List<Master>("sprList", {GridColumn<Master>::Text("Name", 3500, &Master::Name)},
                               GridView::Sorting::Off))
{
    auto* fraDetails = Named<QGroupBox>("fraDetails");
    auto* fraList = Named<QWidget>("fraList");
    txtSearch_Name->setToolTip("Press 'Enter' key for Search");
    cmdSearch->setIcon(Icon("search"));
    sprList->Set_Visible_Rows(12);
    Row{Column{Group{fraDetails, Form{{"Name:", txtName}, {"Ordering No.:", txtOrderingNo}}},
               Row{cmdNewSave, cmdEditCancel, cmdDelete, cmdClose}, Stretch{}},
        Expand{Frame{fraList, Column{Form{{"Name:", Row{txtSearch_Name, cmdSearch}}}, sprList}}}}
        .Attach_To(this);

    state.Enable_While_Editing({fraDetails});
    state.Enable_While_Viewing({fraList});

    On_Click(cmdSearch, [this] { Fill_List(); });
    connect(sprList, &GridView::Row_Chosen, this, &frmMaster::Fill_Fields);
    connect(sprList, &GridView::Row_Activated, this, &frmMaster::Fill_Fields);
}

void frmMaster::Fill_List()
{
    Guard("Fill_List", [this] {
        const BusyPointer busy;
        sprList->Set_Rows(Find_Masters(session.Working_Database(), FormName, txtSearch_Name->Trimmed()));
    });
}

void frmMaster::Fill_Fields(int row)
{
    ClearFields();
    const bool filled = Guard("Fill_Fields", [&] {
        const Master master = Load_Master(session.Working_Database(), sprList->At(row).ID);
        shownID = master.ID;
        txtName->setText(master.Name);
        txtOrderingNo->Set_Value(master.OrderingNo.value_or(0));
    });
    Set_View_Mode(filled && session.gbAdministrator);
}

void frmMaster::ClearFields()
{
    shownID = 0;
    txtName->clear();
    txtOrderingNo->clear();
}

void frmMaster::Return_To_List()
{
    ClearFields();
    Set_View_Mode(false);
    sprList->setFocus();
}

void frmMaster::Start_New()
{
    ClearFields();
    Set_Edit_Mode(txtName);
}

bool frmMaster::ValidateFields(const Master& typed)
{
    txtName->setText(typed.Name);
    if (typed.Name.isEmpty())
        return Refuse("Name should not be empty.", txtName);
    if (Is_Master_Name_Taken(session.Working_Database(), typed))
        return Refuse("Name already exists.", txtName);
    return true;
}

void frmMaster::Save()
{
    const Master typed{.ID = shownID,
                       .OrderingNo = From_Shown<int>(txtOrderingNo->Value()),
                       .Type = FormName,
                       .Name = txtName->Trimmed()};
    if (!ValidateFields(typed) || !prompts.Confirm("Save " + FormName + "?"))
        return;
    if (!Guard("SaveFields", [&] { Save_Master(session.Working_Database(), typed); }))
        return;
    // A changed entry keeps its place, so that the user does not lose his.
    if (typed.ID == 0)
        Fill_List();
    else if (const int row = sprList->Find(&Master::ID, typed.ID); row >= 0)
        sprList->Set_Row(row, typed);
    Return_To_List();
}

void frmMaster::Delete()
{
    if (!prompts.Confirm_Deletion("Delete " + FormName + "?"))
        return;
    Delete_Master(session.Working_Database(), shownID);
    Fill_List();
    Return_To_List();
}

void Show_Master(Session& session, const char* kind)
{
    if (Screen* open = session.workspace->Find_Open_Form(kind))
        session.workspace->Bring_To_Front(*open);
    else
        session.workspace->Open(std::make_unique<frmMaster>(session, kind));
}
