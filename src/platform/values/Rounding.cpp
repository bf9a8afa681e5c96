/*
 * Rounds amounts and doubles with integer arithmetic only. Each input becomes a Decimal, Round
 * drops the surplus digits through Divide, and the result is scaled to Currency units. The public
 * functions differ just in the rule and the number of places they pass. Values too large for
 * Currency, infinities and NaN end in Throw_Overflow.
 */
#include "platform/values/Rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

/// digits x 10^exponent
struct Decimal {
    std::int64_t digits = 0;
    int exponent = 0;
};

constexpr int significantDigits = 15;
// 10^18 is the largest power of ten that fits in 64 signed bits.
constexpr int largestPower = 18;

std::int64_t Power_Of_Ten(int exponent)
{
    std::int64_t power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// Prints the number with 15 digits and reads them back as an integer: 7822.5 is written
// 7.82250000000000e+03, which gives digits 782250000000000 and exponent 3 - 14 = -11.
Decimal To_Decimal(double value)
{
    if (!std::isfinite(value))
        Currency::Throw_Overflow();
    std::array<char, 32> text{};
    const char* const end = std::to_chars(text.begin(), text.end(), std::abs(value),
                                          std::chars_format::scientific, significantDigits - 1)
                                .ptr;
    Decimal decimal;
    const char* c = text.data();
    for (; *c != 'e'; ++c) {
        if (*c != '.')
            decimal.digits = decimal.digits * 10 + (*c - '0');
    }
    // from_chars accepts a minus sign but no plus, so a plus is skipped along with the 'e'.
    std::from_chars(c + (c[1] == '+' ? 2 : 1), end, decimal.exponent);
    decimal.exponent -= significantDigits - 1;
    if (value < 0)
        decimal.digits = -decimal.digits;
    return decimal;
}

// Exact, as no double is involved.
Decimal To_Decimal(Currency value)
{
    return {value.Units(), -Currency::places};
}

// Expects a positive divisor of at most 10^18, so that twice the remainder still fits. Integer
// division cuts towards zero; each rule only decides whether to step one further out.
std::int64_t Divide(std::int64_t dividend, std::int64_t divisor, Rounding rounding)
{
    const std::int64_t quotient = dividend / divisor;
    const std::int64_t twiceTheRest = 2 * std::abs(dividend % divisor);
    bool outwards = false;
    switch (rounding) {
    case Rounding::HalfAway:
        outwards = twiceTheRest >= divisor;
        break;
    case Rounding::HalfEven:
        // At an exact half, 2.5 stays at the even 2 and 3.5 goes to 4.
        outwards = twiceTheRest > divisor || (twiceTheRest == divisor && quotient % 2 != 0);
        break;
    case Rounding::Up:
        // Cutting has already moved a negative number up: 72.01 becomes 73, but -72.01 becomes
        // -72. Down is the mirror image.
        outwards = twiceTheRest != 0 && dividend > 0;
        break;
    case Rounding::Down:
        outwards = twiceTheRest != 0 && dividend < 0;
        break;
    }
    // The sign comes from the dividend, since the quotient may be 0: -0.5 rounded away gives -1.
    return outwards ? quotient + (dividend < 0 ? -1 : 1) : quotient;
}

Currency Round(Decimal value, int decimals, Rounding rounding)
{
    decimals = std::clamp(decimals, 0, Currency::places);
    // For 7822.5 and no decimals the surplus is 11; 7822 remains with exactly a half, so HalfAway
    // gives 7823 and HalfEven 7822. Capping the power is harmless: 15 digits divided by 10^18
    // already give 0 and a rest below half.
    if (const int surplus = -value.exponent - decimals; surplus > 0)
        value = {Divide(value.digits, Power_Of_Ten(std::min(surplus, largestPower)), rounding), -decimals};
    // The exponent is at least -4 here, so the power is never negative. The multiplication throws
    // if the amount does not fit.
    return Currency::From_Units(value.digits) *
           Power_Of_Ten(std::min(value.exponent + Currency::places, largestPower));
}

} // namespace

Currency Round_Half_Away(double value, int decimals)
{
    return Round(To_Decimal(value), decimals, Rounding::HalfAway);
}

Currency Round_Half_Away(Currency value, int decimals)
{
    return Round(To_Decimal(value), decimals, Rounding::HalfAway);
}

Currency Round_Half_Even(double value, int decimals)
{
    return Round(To_Decimal(value), decimals, Rounding::HalfEven);
}

Currency Round_Half_Even(Currency value, int decimals)
{
    return Round(To_Decimal(value), decimals, Rounding::HalfEven);
}

Currency Round_Up_Rupee(double value)
{
    return Round(To_Decimal(value), 0, Rounding::Up);
}

Currency Round_Up_Rupee(Currency value)
{
    return Round(To_Decimal(value), 0, Rounding::Up);
}

Currency Round_Down_Rupee(Currency value)
{
    return Round(To_Decimal(value), 0, Rounding::Down);
}

Currency Percent_Of(Currency amount, double percentage, Rounding rounding, int decimals)
{
    // The product is computed in binary; To_Decimal's 15 digits remove its tiny error before the
    // one rounding.
    return Round(To_Decimal(amount.To_Double() * percentage / 100), decimals, rounding);
}

Currency To_Currency(double value)
{
    return Round_Half_Even(value, Currency::places);
}

double As_Decimal(float value)
{
    std::array<char, 32> text{};
    // Without a precision, to_chars writes the shortest text that identifies the float; reading
    // that as a double gives the typed decimal.
    const char* const end = std::to_chars(text.begin(), text.end(), value).ptr;
    double decimal = 0;
    std::from_chars(text.data(), end, decimal);
    return decimal;
}
