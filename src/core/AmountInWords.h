#pragma once

#include <QString>

/// Whole rupees with Indian grouping, ending in "Rupees Only )"; empty unless the amount is above 0.
[[nodiscard]] QString Number_To_Words(qint64 rupees);
