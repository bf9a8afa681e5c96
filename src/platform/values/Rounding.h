#pragma once

#include "platform/values/Currency.h"

// A double is first reduced to 15 significant digits and then rounded as a decimal, so that
// 25 x 312.90 counts as the 7822.5 it is on paper. `decimals` runs from 0 to 4.

/// The roundings by name, for a rule that is handed one. Up and Down go to the step above or below
/// whenever anything is left over.
enum class Rounding { HalfAway, HalfEven, Up, Down };

[[nodiscard]] Currency Round_Half_Away(double value, int decimals = 0);
[[nodiscard]] Currency Round_Half_Away(Currency value, int decimals = 0);

[[nodiscard]] Currency Round_Half_Even(double value, int decimals = 0);
[[nodiscard]] Currency Round_Half_Even(Currency value, int decimals = 0);

/// 72.01 gives 73 and 72 stays 72.
[[nodiscard]] Currency Round_Up_Rupee(double value);
[[nodiscard]] Currency Round_Up_Rupee(Currency value);

[[nodiscard]] Currency Round_Down_Rupee(Currency value);

/// `percentage` per cent of `amount`: the one rule for a share of a pay. A rate held in single
/// precision enters with its error; pass As_Decimal() of it for the percentage that was typed.
[[nodiscard]] Currency Percent_Of(Currency amount, double percentage, Rounding rounding, int decimals = 0);

/// The nearest ten-thousandth; an exact half goes to the even one.
[[nodiscard]] Currency To_Currency(double value);

/// The decimal that a single-precision number was typed as: 8.33, not 8.329999923706055.
[[nodiscard]] double As_Decimal(float value);
