#pragma once

#include "platform/values/NumberText.h"

#include <QRegularExpression>
#include <QStringList>

using Amounts = std::vector<Currency>;

/// The amounts of money on the pages, read one after another.
class Figures {
public:
    explicit Figures(QStringList texts) : texts(std::move(texts)) {}

    /// The next `count` amounts; with a label, those that follow the next text that reads so.
    Amounts Next(size_t count, const QString& label = {})
    {
        static const QRegularExpression money(R"(^-?\d+\.\d\d$)");
        while (!label.isEmpty() && position < texts.size() && texts[position++] != label) {
        }
        Amounts amounts;
        for (; amounts.size() < count && position < texts.size(); ++position) {
            if (money.match(texts[position]).hasMatch())
                amounts.push_back(Leading_Number(texts[position]));
        }
        return amounts;
    }

private:
    QStringList texts;
    qsizetype position = 0;
};
