/*
 * Checks the value helpers: rounding and percentages of money, the limits of Currency, and the
 * reading and writing of numbers, dates and texts. Most tests are tables of inputs beside the
 * exact result. Many inputs lie on a tie or a limit, where a small change of rule shows.
 */
#include "platform/values/Failure.h"
#include "platform/values/Rounding.h"
#include "platform/values/Text.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(Rounding, TreatsAProductAsTheDecimalItIsOnPaper)
{
    struct Case {
        double value;
        int decimals;
        Currency away, even;
    };
    // 25 * 312.90 is 7822.5, a tie: away from zero gives 7823, to even 7822. 8.33F is really a
    // little under 8.33, so 5000 at that rate falls just below 416.5 and both give 416. 1.005 also
    // lies below its decimal in binary, yet counts as a tie.
    const Case cases[]{
        {25 * 312.90, 0, 7823, 7822},
        {5000 * double{8.33F} / 100, 0, 416, 416},
        {463.5, 0, 464, 464},
        {-2.5, 0, -3, -2},
        {1.005, 2, 1.01_rs, 1},
        {0.125, 2, 0.13_rs, 0.12_rs},
        {1e-300, 4, 0, 0},
        {123456789012.5, 0, 123456789013, 123456789012},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Round_Half_Away(c.value, c.decimals), c.away) << c.value;
        EXPECT_EQ(Round_Half_Even(c.value, c.decimals), c.even) << c.value;
    }
    EXPECT_EQ(Round_Up_Rupee(72.01), 73);
    // In binary this product comes out slightly above 7; rounding it up as it stands would give 8.
    EXPECT_EQ(Round_Up_Rupee(0.07 * 100), 7);
    EXPECT_EQ(Round_Down_Rupee(-0.5_rs), -1);
    EXPECT_EQ(As_Decimal(8.33F), 8.33);
}

TEST(Rounding, TakesAPercentageByTheNamedRule)
{
    struct Case {
        Currency amount;
        double percentage;
        Rounding rounding;
        int decimals;
        Currency share;
    };
    // 5000 at 8.33F gives 416, but As_Decimal restores 8.33, making 416.5 and so 417. Down goes
    // towards minus infinity: -2.5 becomes -3.
    const Case cases[]{
        {9250, 5, Rounding::HalfAway, 0, 463},
        {9250, 5, Rounding::HalfEven, 0, 462},
        {9610, 3.25, Rounding::Up, 0, 313},
        {5000, 8.33F, Rounding::HalfAway, 0, 416},
        {5000, As_Decimal(8.33F), Rounding::HalfAway, 0, 417},
        {116.60_rs, 3, Rounding::HalfAway, 2, 3.50_rs},
        {-250, 1, Rounding::Down, 0, -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Percent_Of(c.amount, c.percentage, c.rounding, c.decimals), c.share)
            << c.amount.To_Double() << " at " << c.percentage;
    }
}

TEST(Currency, ThrowsRatherThanWrapsRound)
{
    EXPECT_THROW(std::ignore = Round_Half_Away(1e15), Failure);
    EXPECT_THROW(std::ignore = Round_Half_Away(std::nan("")), Failure);
    // Each amount fits alone as 9e18 ten-thousandths in 64 bits, whose limit is about 9.22e18;
    // their sum does not.
    EXPECT_THROW(Currency(900'000'000'000'000) + Currency(900'000'000'000'000), Failure);
}

TEST(NumberText, WritesAndReadsPlainDecimals)
{
    EXPECT_EQ(Format_Amount(Currency::From_Units(-15'050)), "-1.51");
    // -49 units are -0.0049, which rounds to zero and must not keep its minus sign.
    EXPECT_EQ(Format_Amount(Currency::From_Units(-49)), "0.00");
    EXPECT_EQ(Format_Plain(Currency(1500)), "1500");
    EXPECT_EQ(Format_Plain(25.5), "25.5");
    EXPECT_EQ(Leading_Number(u" -.5 kg").Units(), -5000);
    EXPECT_EQ(Leading_Number(u"Rs 5"), 0);
    for (const char16_t* text : {u"", u".", u"1,500", u"1e3", u"12x", u"999999999999999999"})
        EXPECT_FALSE(Parse_Number(text));
}

TEST(DateText, ReadsDayFirst)
{
    struct Case {
        const char* text;
        QDate date;
    };
    // Six digits without separators carry a two-digit year: 49 means 2049 and 50 means 1950.
    for (const auto& [text, date] :
         {Case{"5/2/2005", {2005, 2, 5}}, Case{"05-02-2005", {2005, 2, 5}}, Case{"05/Feb/2005", {2005, 2, 5}},
          Case{"05022005", {2005, 2, 5}}, Case{"050205", {2005, 2, 5}}, Case{"311249", {2049, 12, 31}},
          Case{"010150", {1950, 1, 1}}})
        EXPECT_EQ(Parse_Date(text), date) << text;
    // Days that do not exist are refused, not carried into the next month, and month 13 is not
    // swapped with the day. A two-digit year after separators is refused too, as are runs of five
    // or seven digits.
    for (const char* text : {"31/02/2005", "5/2/05", "02/13/2005", "2005", "300205", "0502205", "50205"})
        EXPECT_FALSE(Parse_Date(text).isValid()) << text;
}

TEST(Text, TrimsLineBreaksOnlyAtTheEnds)
{
    EXPECT_EQ(Trim_Line_Breaks("  12,\r\nMain Road  \r\n\r\n"), "12,\r\nMain Road");
    EXPECT_EQ(Trim_Line_Breaks("\r\n \r\n"), "");
}
