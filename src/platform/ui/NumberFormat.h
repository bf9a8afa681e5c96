#pragma once

#include "platform/values/NumberText.h"
#include "platform/values/Rounding.h"

/// What a number box or a number cell accepts, and how it shows it.
struct NumberFormat {
    int decimals = 2; ///< As many as are shown.
    /// Fewer may be typed, the others only as 0s: 0 for whole rupees shown as 11000.00. Below 0, all.
    int typedDecimals = -1;
    Currency minimum = 0; ///< Below 0 allows a minus sign.
    Currency maximum = 9'000'000'000;
    bool padded = true; ///< 12.50 rather than 12.5.

    [[nodiscard]] int Typed_Decimals() const { return typedDecimals < 0 ? decimals : typedDecimals; }

    [[nodiscard]] QString Text_Of(Currency value) const
    {
        return padded ? Format_Fixed(value, decimals) : Format_Plain(Round_Half_Away(value, decimals));
    }
};

/// Boxes and cells hold every number as a decimal of four places; these convert a record's members.
template <class Number>
[[nodiscard]] Currency To_Shown(Number value)
{
    if constexpr (std::same_as<Number, float>)
        return To_Currency(As_Decimal(value));
    else if constexpr (std::same_as<Number, double>)
        return To_Currency(value);
    else
        return value;
}

template <class Number>
[[nodiscard]] Number From_Shown(Currency value)
{
    if constexpr (std::floating_point<Number>)
        return static_cast<Number>(value.To_Double());
    else if constexpr (std::integral<Number>)
        return static_cast<Number>(Round_Half_Even(value).Rupees());
    else
        return value;
}
