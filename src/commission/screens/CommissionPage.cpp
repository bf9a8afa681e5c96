#include "commission/screens/CommissionPage.h"

#include "core/screens/ErrorBox.h"

CommissionPage::CommissionPage(Session& session, const FirmMonth& month, const QString& suffix)
    : session(session),
      month(month),
      cmdNewEditSave(new Button("cmdNewEditSave" + suffix, "&New")),
      cmdDeleteCancel(new Button("cmdDeleteCancel" + suffix, "&Delete"))
{
    state.Swap_Caption(cmdNewEditSave, "&New", "&Save");
    state.Swap_Caption(cmdDeleteCancel, "&Delete", "&Cancel");

    connect(cmdNewEditSave, &Button::clicked, this, [this] {
        Guard("cmdNewEditSave_Click", [this] {
            if (!Is_Editing())
                Begin_Edit(shown == Shown::SavedEntry);
            else if (Save())
                FillFields();
        });
    });
    connect(cmdDeleteCancel, &Button::clicked, this, [this] {
        Guard("cmdDeleteCancel_Click", [this] {
            if (Is_Editing() || Delete())
                FillFields();
        });
    });
}

void CommissionPage::Set_View_Mode(Shown shown)
{
    this->shown = shown;
    const bool wasEditing = Is_Editing();
    state.Set_Editing(false);
    if (shown == Shown::SavedEntry)
        cmdNewEditSave->setText("&Edit");
    cmdNewEditSave->setEnabled(shown != Shown::Nothing);
    cmdDeleteCancel->setEnabled(shown == Shown::SavedEntry);
    if (wasEditing)
        emit Editing_Changed(false);
}

void CommissionPage::Set_Edit_Mode()
{
    state.Set_Editing(true);
    cmdDeleteCancel->setEnabled(true);
    emit Editing_Changed(true);
}

bool CommissionPage::Guard(const char* routine, const std::function<void()>& work)
{
    return ::Guard(session.prompts, label, routine, work);
}
