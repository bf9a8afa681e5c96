/*
 * Runs the cycle of viewing, editing and saving that the settings windows share. One button starts
 * the edit and then saves, the other closes or cancels, and the edit state decides which. Derived
 * classes fill in the fields, the checks and the storing through virtual methods.
 */
#include "commission/screens/SettingsScreen.h"

#include "platform/ui/Layout.h"

SettingsScreen::SettingsScreen(Session& session, const QString& caption, const char* label,
                               const Wording& wording)
    : Screen(session, caption, label),
      firmID(session.glFirmID),
      cmdEdit(new Button(wording.editButtonName, "&Edit")),
      label(label),
      secondQuestion(wording.secondQuestion)
{
    state.Swap_Caption(cmdEdit, "&Edit", wording.saveCaption);
    state.Swap_Caption(cmdCloseCancel, "&Close", "&Cancel");
    Set_Cancel_Button(cmdCloseCancel);
    Refuse_Close_While_Editing(wording.closeRefusal);

    On_Click(cmdEdit, [this] { state.Is_Editing() ? Save() : Set_Edit_Mode(); });
    On_Click(cmdCloseCancel, Typing::Discarded, [this] {
        if (state.Is_Editing())
            Set_View_Mode();
        else
            close();
    });
}

void SettingsScreen::Set_Content(const LayoutItem& content)
{
    Column{Expand{content}, Row{Stretch{}, cmdEdit, cmdCloseCancel}}.Attach_To(this);
}

void SettingsScreen::Load()
{
    In_Routine(label, "FillFields", [this] { FillFields(); });
}

void SettingsScreen::Set_View_Mode()
{
    state.Set_Editing(false);
    // Named with its class so that an override of Load is not run: only FillFields is repeated,
    // which also discards what was typed on Cancel.
    SettingsScreen::Load();
}

void SettingsScreen::Set_Edit_Mode()
{
    // The controls must be enabled before Begin_Edit, since Qt gives no focus to a disabled
    // widget.
    state.Set_Editing(true);
    Begin_Edit();
}

void SettingsScreen::Save()
{
    // The fields are checked before either question is asked, and the first refusal ends the save
    // with the edit still open.
    if (!ValidateFields() || !prompts.Confirm(QString("Save %1?").arg(label)) ||
        !prompts.Confirm(secondQuestion))
        return;
    // When SaveFields throws, the window stays in edit mode and keeps what was typed.
    if (Guard("SaveFields", [this] { SaveFields(); }))
        Set_View_Mode();
}
