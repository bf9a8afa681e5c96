/*
 * Spells a whole amount in words by taking out the largest group that fits and recursing on the
 * quotient and the remainder.
 */
#include "core/AmountInWords.h"

namespace {

// The spellings are those that the challans have always carried.
constexpr std::array units{"",      "One ", "Two ",   "Three ", "Four ",
                           "Five ", "Six ", "Seven ", "Eight ", "Nine "};
constexpr std::array teens{"Ten ",     "Elevan ",  "Twelve ",    "Thirteen ", "Fourteen ",
                           "Fifteen ", "Sixteen ", "Seventeen ", "Eighteen ", "Ninenteen "};
constexpr std::array tens{"",       "",       "Twenty ",  "Thirty ", "Fourty ",
                          "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninenty "};

// Must run from the largest size to the smallest, since Words_Of takes the first that fits.
constexpr std::array<std::pair<qint64, const char*>, 4> groups{
    {{10'000'000, "Crore "}, {100'000, "Lakh "}, {1'000, "Thousand "}, {100, "Hundred "}}};

QString Words_Of(qint64 number)
{
    for (const auto& [size, word] : groups) {
        // 150000 becomes "One " + "Lakh " + Words_Of(50000), which in turn gives "Fifty Thousand
        // ".
        if (number >= size)
            return Words_Of(number / size) + word + Words_Of(number % size);
    }
    // Only 0 to 99 get here. 15 takes teens[5], 42 takes tens[4] and units[2], and 0 gives empty
    // text, so a round amount has nothing after its group word.
    return number / 10 == 1 ? teens[number % 10] : QString(tens[number / 10]) + units[number % 10];
}

} // namespace

QString Number_To_Words(qint64 rupees)
{
    return rupees > 0 ? Words_Of(rupees) + "Rupees Only )" : QString();
}
