#pragma once

#include <QDateTime>

/// The computer's clock. Tests replace it.
class Clock {
public:
    virtual ~Clock() = default;

    [[nodiscard]] virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
    [[nodiscard]] QDate Today() const { return Now().date(); }
};

/// For code that no test gives a clock of its own.
[[nodiscard]] inline const Clock& Computer_Clock()
{
    static const Clock computer;
    return computer;
}
