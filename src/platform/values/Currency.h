#pragma once

#include <QtGlobal> // First: moc cannot read <concepts> without it.

#include <compare>
#include <concepts>
#include <cstdint>

/// Money as a whole number of ten-thousandths of a rupee. Whole rupees convert to it implicitly; a
/// floating-point number gets here only through one of the named roundings in Rounding.h.
/// Arithmetic that would overflow throws.
class Currency {
public:
    static constexpr int places = 4;
    static constexpr std::int64_t scale = 10'000;

    constexpr Currency() = default;

    template <std::integral Whole, std::enable_if_t<!std::same_as<Whole, bool>, int> = 0>
    constexpr Currency(Whole rupees) : units(Multiply(static_cast<std::int64_t>(rupees), scale))
    {
    }

    [[nodiscard]] static constexpr Currency From_Units(std::int64_t units)
    {
        Currency amount;
        amount.units = units;
        return amount;
    }

    [[nodiscard]] constexpr std::int64_t Units() const { return units; }
    /// The whole rupees, with the paise dropped.
    [[nodiscard]] constexpr std::int64_t Rupees() const { return units / scale; }
    [[nodiscard]] constexpr double To_Double() const { return static_cast<double>(units) / scale; }

    friend constexpr bool operator==(Currency, Currency) = default;
    // clang-tidy 14 takes the 0 that a defaulted <=> is compared with for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend constexpr std::strong_ordering operator<=>(Currency, Currency) = default;

    constexpr Currency& operator+=(Currency other)
    {
        if (__builtin_add_overflow(units, other.units, &units))
            Throw_Overflow();
        return *this;
    }
    constexpr Currency& operator-=(Currency other) { return *this += -other; }
    constexpr Currency operator-() const { return *this * -1; }
    friend constexpr Currency operator+(Currency a, Currency b) { return a += b; }
    friend constexpr Currency operator-(Currency a, Currency b) { return a -= b; }

    template <std::integral Whole>
    constexpr Currency operator*(Whole count) const
    {
        return From_Units(Multiply(units, static_cast<std::int64_t>(count)));
    }

    [[noreturn]] static void Throw_Overflow();

private:
    static constexpr std::int64_t Multiply(std::int64_t a, std::int64_t b)
    {
        std::int64_t product = 0;
        if (__builtin_mul_overflow(a, b, &product))
            Throw_Overflow();
        return product;
    }

    std::int64_t units = 0;
};
