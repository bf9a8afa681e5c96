#include "platform/ui/ComboBox.h"

#include <QListView>

ComboBox::ComboBox(const QString& name, const QStringList& texts)
{
    setObjectName(name);
    setInsertPolicy(NoInsert);
    // A closed list is painted as a button, and must stay as legible as the boxes in the view state.
    QPalette legible;
    legible.setColor(QPalette::Disabled, QPalette::ButtonText,
                     legible.color(QPalette::Active, QPalette::ButtonText));
    setPalette(legible);
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    addItems(texts);
    if (texts.isEmpty()) {
        setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
        Set_Width(10);
    }
}

void ComboBox::Fill(const std::vector<Choice>& choices)
{
    clear();
    for (const Choice& choice : choices)
        addItem(choice.text, choice.id);
}

bool ComboBox::Select(int index)
{
    if (index >= 0)
        setCurrentIndex(index);
    return index >= 0;
}
