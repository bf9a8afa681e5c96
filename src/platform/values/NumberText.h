#pragma once

#include "platform/values/Currency.h"

#include <QString>

#include <optional>

// Numbers are written with a point and no grouping, whatever the locale.

/// Exactly `decimals` places (0 to 4), halves away from zero.
[[nodiscard]] QString Format_Fixed(Currency value, int decimals);
[[nodiscard]] QString Format_Fixed(double value, int decimals);

/// Rupees and paise: 1500.50
[[nodiscard]] QString Format_Amount(Currency value);

/// Up to four decimals, without trailing zeros: 1500, 1500.5
[[nodiscard]] QString Format_Plain(Currency value);
[[nodiscard]] QString Format_Plain(double value);

/// The whole text as a decimal number, or nothing when it is not one or is too large.
[[nodiscard]] std::optional<Currency> Parse_Number(QStringView text);

/// The number that a text begins with; 0 when it begins with none.
[[nodiscard]] Currency Leading_Number(QStringView text);
