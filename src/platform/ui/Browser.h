#pragma once

#include "platform/ui/Controls.h"

#include <vector>

/// First, previous, next and last over a set of record IDs, with the position between the buttons.
/// The window fetches one record at a time, when it is told that the user has moved.
class Browser : public QWidget {
    Q_OBJECT
public:
    Browser();

    /// Replaces the set and stands on its first record.
    void Set_IDs(std::vector<int> ids);
    /// Adds a record after the others and stands on it.
    void Append(int id);
    /// Stands on the record that followed, or on the last.
    void Remove_Current();

    /// False, without moving, when the ID is not in the set.
    bool Move_To(int id);
    /// Positions count from 0 and are kept inside the set.
    void Move_To_Position(int position);

    [[nodiscard]] bool Is_Empty() const { return ids.empty(); }
    [[nodiscard]] int Count() const { return static_cast<int>(ids.size()); }
    [[nodiscard]] int Position() const { return position; }
    /// 0 for an empty set.
    [[nodiscard]] int Current_ID() const { return Is_Empty() ? 0 : ids[position]; }

    Button* const cmdFirst = new Button("cmdFirst", "|<", "First Record");
    Button* const cmdPrevious = new Button("cmdPrevious", "<", "Previous Record");
    Button* const cmdNext = new Button("cmdNext", ">", "Next Record");
    Button* const cmdLast = new Button("cmdLast", ">|", "Last Record");
    ValueLabel* const lblRecPosition = new ValueLabel("lblRecPosition", 10, Qt::AlignHCenter);

signals:
    /// The user has pressed one of the buttons.
    void Moved();
    /// Previous was pressed on the first record, or Next on the last. Moved() follows.
    void Passed_First();
    void Passed_Last();

private:
    std::vector<int> ids;
    int position = 0;
};
