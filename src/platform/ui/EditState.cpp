/*
 * Remembers which captions and widgets depend on the state and walks through them all whenever it
 * is set. Registering applies the current state again, so widgets may be added before or after a
 * switch. The pointers are not owned and must stay valid for later calls.
 */
#include "platform/ui/EditState.h"

#include "platform/ui/GridView.h"

#include <QAbstractButton>

void EditState::Swap_Caption(QAbstractButton* button, const QString& whileViewing,
                             const QString& whileEditing)
{
    captions.push_back({button, whileViewing, whileEditing});
    Set_Editing(editing);
}

void EditState::Enable_While_Editing(const std::vector<QWidget*>& widgets)
{
    editors.insert(editors.end(), widgets.begin(), widgets.end());
    Set_Editing(editing);
}

void EditState::Enable_While_Viewing(const std::vector<QWidget*>& widgets)
{
    viewers.insert(viewers.end(), widgets.begin(), widgets.end());
    Set_Editing(editing);
}

void EditState::Set_Editing(bool editing)
{
    this->editing = editing;
    for (const Caption& caption : captions)
        caption.button->setText(editing ? caption.whileEditing : caption.whileViewing);
    for (QWidget* widget : editors) {
        if (auto* grid = qobject_cast<GridView*>(widget))
            grid->Set_Locked(!editing);
        else
            widget->setEnabled(editing);
    }
    // Runs last, so an ordinary widget in both lists ends up disabled while editing.
    for (QWidget* widget : viewers)
        widget->setEnabled(!editing);
}
