/*
 * Writes and reads Currency as decimal text. The formatters build on Format_Fixed for Currency,
 * which rounds first and then cuts digits. Both readers share Take_Number, which consumes a number
 * from the front; Parse_Number refuses any remainder, while Leading_Number ignores it, so "12x"
 * gives nothing in one and 12 in the other.
 */
#include "platform/values/NumberText.h"

#include "platform/values/Rounding.h"

namespace {

// Fourteen digits times the scale of 10'000 stay below 10^18 and fit in 64 bits; fifteen could
// overflow and throw.
constexpr int mostWholeDigits = 14;

/// Reads a number off the front of `text`, leaving the rest.
std::optional<Currency> Take_Number(QStringView& text)
{
    const auto take = [&text](char16_t c) {
        const bool found = text.startsWith(c);
        text = text.mid(found ? 1 : 0);
        return found;
    };
    const auto takeDigits = [&text] {
        qsizetype count = 0;
        while (count < text.size() && text[count] >= u'0' && text[count] <= u'9')
            ++count;
        const QStringView digits = text.left(count);
        text = text.mid(count);
        return digits;
    };

    // At most one sign is taken, so "+-5" is no number.
    const bool negative = !take(u'+') && take(u'-');
    const QStringView whole = takeDigits();
    const QStringView fraction = take(u'.') ? takeDigits() : QStringView();
    // "5." and ".5" pass; a lone point or sign does not.
    if ((whole.isEmpty() && fraction.isEmpty()) || whole.size() > mostWholeDigits)
        return std::nullopt;

    // Padded or cut to five digits, one more than is kept, to round by: "5" becomes 50000, which
    // is 5000 units.
    const qint64 fivePlaces =
        fraction.toString().leftJustified(Currency::places + 1, u'0', true).toLongLong();
    // 1.23456 gives (23456 + 5) / 10 = 2346 units, so 1.2346. A fraction of .99999 gives 10000
    // units and so carries into the rupees.
    const Currency amount = Currency(whole.toLongLong()) + Currency::From_Units((fivePlaces + 5) / 10);
    return negative ? -amount : amount;
}

} // namespace

QString Format_Fixed(Currency value, int decimals)
{
    decimals = std::clamp(decimals, 0, Currency::places);
    const std::int64_t units = Round_Half_Away(value, decimals).Units();
    // The sign is added at the end, because -0.50 has a whole part of 0 and would lose it here.
    QString text = QString::number(std::abs(units / Currency::scale));
    // Adding the scale keeps leading zeros: 1.05 has 500 units left, "10500" without its first
    // digit is "0500", and two places give "05".
    if (decimals > 0)
        text += u'.' + QString::number(Currency::scale + std::abs(units % Currency::scale)).mid(1, decimals);
    return units < 0 ? u'-' + text : text;
}

QString Format_Fixed(double value, int decimals)
{
    return Format_Fixed(Round_Half_Away(value, decimals), decimals);
}

QString Format_Amount(Currency value)
{
    return Format_Fixed(value, 2);
}

QString Format_Plain(Currency value)
{
    // Four places guarantee a point, which stops the loop before the zeros of 1500.
    QString text = Format_Fixed(value, Currency::places);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString Format_Plain(double value)
{
    return Format_Plain(Round_Half_Away(value, Currency::places));
}

std::optional<Currency> Parse_Number(QStringView text)
{
    text = text.trimmed();
    const std::optional<Currency> number = Take_Number(text);
    return text.isEmpty() ? number : std::nullopt;
}

Currency Leading_Number(QStringView text)
{
    text = text.trimmed();
    return Take_Number(text).value_or(0);
}
