#pragma once

#include "platform/values/Choice.h"

#include <QComboBox>

#include <vector>

/// A drop-down list whose entries carry an ID. React to `activated`, which only the user causes and
/// which also comes when the same entry is chosen again.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(const QString& name, const QStringList& texts = {});

    /// Replaces the entries and selects the first.
    void Fill(const std::vector<Choice>& choices);

    [[nodiscard]] bool Has_Choice() const { return currentIndex() >= 0; }
    /// 0 when nothing is chosen.
    [[nodiscard]] int Current_ID() const { return currentData().toInt(); }

    /// Both leave the choice alone and return false when there is no such entry. Case is ignored.
    bool Select_ID(int id) { return Select(findData(id)); }
    bool Select_Text(const QString& text) { return Select(Find_List_Item(text)); }

    /// The entry's position, or -1.
    [[nodiscard]] int Find_List_Item(const QString& text) const
    {
        return findText(text, Qt::MatchFixedString);
    }

    /// At least this many characters wide. The width never depends on the entries, which may be thousands.
    void Set_Width(int characters) { setMinimumContentsLength(characters); }

private:
    bool Select(int index);
};
