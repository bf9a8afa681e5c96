/*
 * Keeps a position in a list of record IDs and shows it as text such as "3/12". Changes to the
 * list or the position end in Move_To_Position, which keeps the position in range and refreshes
 * the label and buttons. Only the buttons emit signals; moves made from code are silent.
 */
#include "platform/ui/Browser.h"

#include "platform/ui/Layout.h"

Browser::Browser()
{
    Frame{this, Row{cmdFirst, cmdPrevious, lblRecPosition, cmdNext, cmdLast}};
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const auto moves = [this](Button* button, auto target) {
        button->setFixedWidth(Width_Of(this, 4));
        connect(button, &Button::clicked, this, [this, target] {
            if (Is_Empty())
                return;
            const int wanted = target();
            // With 5 records, Next at position 4 wants 5: Passed_Last is emitted, and the move
            // below falls back to 4, unless a receiver has appended a record meanwhile.
            if (wanted < 0)
                emit Passed_First();
            else if (wanted >= Count())
                emit Passed_Last();
            Move_To_Position(wanted);
            emit Moved();
        });
    };
    moves(cmdFirst, [] { return 0; });
    moves(cmdPrevious, [this] { return position - 1; });
    moves(cmdNext, [this] { return position + 1; });
    moves(cmdLast, [this] { return Count() - 1; });
}

void Browser::Set_IDs(std::vector<int> ids)
{
    this->ids = std::move(ids);
    Move_To_Position(0);
}

void Browser::Append(int id)
{
    ids.push_back(id);
    Move_To_Position(Count() - 1);
}

void Browser::Remove_Current()
{
    if (!Is_Empty())
        ids.erase(ids.begin() + position);
    Move_To_Position(position);
}

bool Browser::Move_To(int id)
{
    const auto found = std::ranges::find(ids, id);
    if (found != ids.end())
        Move_To_Position(static_cast<int>(found - ids.begin()));
    return found != ids.end();
}

void Browser::Move_To_Position(int position)
{
    // The inner max keeps the upper bound at 0 for an empty set, as clamp needs ordered bounds.
    this->position = std::clamp(position, 0, std::max(0, Count() - 1));
    lblRecPosition->setText(Is_Empty() ? QString() : QString("%1/%2").arg(this->position + 1).arg(Count()));
    for (Button* button : {cmdFirst, cmdPrevious, cmdNext, cmdLast})
        button->setEnabled(!Is_Empty());
}
