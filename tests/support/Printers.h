#pragma once

#include "platform/values/DateText.h"
#include "platform/values/NumberText.h"

#include <ostream>

// How values appear in the message of a failed expectation.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const Currency& amount, std::ostream* out)
{
    *out << Format_Plain(amount).toStdString();
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << Format_Date(date).toStdString();
}

/// An exact amount: 312.90_rs
inline Currency operator""_rs(const char* digits)
{
    return Leading_Number(QString(digits).remove(u'\''));
}
