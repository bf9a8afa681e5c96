#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/NumberFormat.h"

#include <functional>
#include <vector>

/// Labels that each show one number of a record.
template <class Record>
class Figures {
public:
    /// `source` is a member or a function of the record.
    template <class Source>
    AmountLabel* Add(const QString& name, Source source, int decimals = 2, int characters = 9)
    {
        auto* label = new AmountLabel(name, decimals, characters);
        figures.push_back(
            {label, [source](const Record& record) { return To_Shown(std::invoke(source, record)); }});
        return label;
    }

    void Show(const Record& record) const
    {
        for (const Figure& figure : figures)
            figure.label->Set_Value(figure.value(record));
    }

    void Clear() const
    {
        for (const Figure& figure : figures)
            figure.label->clear();
    }

private:
    struct Figure {
        AmountLabel* label;
        std::function<Currency(const Record&)> value;
    };
    std::vector<Figure> figures;
};
