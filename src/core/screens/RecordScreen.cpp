#include "core/screens/RecordScreen.h"

RecordScreen::RecordScreen(Session& session, const QString& caption, const char* label,
                           const QString& closeRefusal)
    : Screen(session, caption, label)
{
    state.Swap_Caption(cmdNewSave, "&New", "&Save");
    state.Swap_Caption(cmdEditCancel, "&Edit", "&Cancel");
    state.Enable_While_Viewing({cmdClose});
    Set_View_Mode(false);
    Set_Close_Button(cmdClose);
    Refuse_Close_While_Editing(closeRefusal);

    On_Click(cmdNewSave, [this] { state.Is_Editing() ? Save() : Start_New(); });
    On_Click(cmdEditCancel, Typing::Discarded, [this] { state.Is_Editing() ? Cancel() : Start_Edit(); });
    On_Click(cmdDelete, [this] { Delete(); });
}

bool RecordScreen::May_Close()
{
    if (Screen::May_Close())
        return true;
    cmdNewSave->setFocus();
    return false;
}

void RecordScreen::Set_View_Mode(bool mayChange)
{
    state.Set_Editing(false);
    cmdEditCancel->setEnabled(mayChange);
    cmdDelete->setEnabled(mayChange);
}

void RecordScreen::Set_Edit_Mode(QWidget* firstField)
{
    state.Set_Editing(true);
    cmdEditCancel->setEnabled(true);
    cmdDelete->setEnabled(false);
    firstField->setFocus();
}
