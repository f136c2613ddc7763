// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ConvertTestSupport.h"
#include "engine/FormulaConverters.h"
#include "settings/Config.h"

namespace quantora {
namespace {

using testing_support::ConverterHarness;
using testing_support::TConverted;

// Unit codes of Fractions.
enum : int { Fraction = 1, MixedNumber, DecimalNumber };

// One input with its expected text as fraction, mixed number and decimal number. ok is checked for
// the first two, and the decimal's Ok is derived from it.
struct FractionsCase {
    const char* input;
    const char* fraction;
    const char* mixed;
    const char* decimal;  // under AutoFormat
    bool ok;
};

// Values within the signed 64-bit range print whole. 1e19 exceeds it and gives "result too large".
// When no fraction is found, Ok is false and the text falls back to the value in AutoFormat. Note
// that 0.333333 gives 1/3 while 0.3333 keeps 3333/10000.
const FractionsCase FractionsCases[] = {
    {"0.375", "3/8", "3/8", "0.375", true},
    {"1.375", "11/8", "1+3/8", "1.375", true},
    {"-1.375", "-11/8", "-1+3/8", "-1.375", true},
    {"-0.375", "-3/8", "-3/8", "-0.375", true},
    {"0.1", "1/10", "1/10", "0.1", true},
    {"0.3333", "3333/10000", "3333/10000", "0.3333", true},
    {"0.333333", "1/3", "1/3", "0.333333", true},
    {"2.5", "5/2", "2+1/2", "2.5", true},
    {"0.000001", "1/1000000", "1/1000000", "1E-6", true},
    // Whole numbers, whatever the target unit.
    {"3", "3", "3", "3", true},
    {"3.0", "3", "3", "3", true},
    {"-7", "-7", "-7", "-7", true},
    {"0", "0", "0", "0", true},
    {"-9223372036854775808", "-9223372036854775808", "-9223372036854775808", "-9223372036854775808",
     true},
    {"1e19", "result too large", "result too large", "result too large", false},
    {"-1e30", "result too large", "result too large", "result too large", false},
    // Values above 10000 keep a denominator.
    {"12345.5", "24691/2", "12345+1/2", "12345.5", true},
    // No fraction within 30 terms or within the 32-bit range: the value in AutoFormat.
    {"0.6180339887498949", "0.6180339887", "0.6180339887", "0.6180339887", false},
    {"4e-10", "4E-10", "4E-10", "4E-10", false},
    {"2147483647.5", "2147483648", "2147483648", "2147483648", false},
};

// Each input runs three times, once per target code, with source 0. The decimal target fails only
// on "result too large". Fallback rows, where ok is false, still give a decimal Ok of true.
TEST(ConvertFractions, WritesFractionsMixedNumbersAndDecimals) {
    ConverterHarness harness;
    for (const FractionsCase& c : FractionsCases) {
        SCOPED_TRACE(c.input);
        const TConverted fraction = harness.Run(ConvertFractions, c.input, 0, Fraction);
        const TConverted mixed = harness.Run(ConvertFractions, c.input, 0, MixedNumber);
        const TConverted decimal = harness.Run(ConvertFractions, c.input, 0, DecimalNumber);
        EXPECT_EQ(fraction.Text, c.fraction);
        EXPECT_EQ(mixed.Text, c.mixed);
        EXPECT_EQ(decimal.Text, c.decimal);
        EXPECT_EQ(fraction.Ok, c.ok);
        EXPECT_EQ(mixed.Ok, c.ok);
        // A decimal number always has its text.
        EXPECT_EQ(decimal.Ok, c.ok || std::string(c.decimal) != "result too large");
    }
}

// The decimal target follows the format, so 0.375 with 2 fixed places gives 0,38. The fraction
// fallback uses AutoFormat's ten digits but keeps the format's "," decimal character.
TEST(ConvertFractions, DecimalNumberFollowsTheFormatButTheFallbackIsAutoFormat) {
    ConverterHarness harness;
    harness.Context().Format = TNumberFormat{TViewType::Fixed, 2, ",", "."};
    EXPECT_EQ(harness.Run(ConvertFractions, "0.375", 0, DecimalNumber).Text, "0,38");
    EXPECT_EQ(harness.Run(ConvertFractions, "0.375", 0, Fraction).Text, "3/8");
    EXPECT_EQ(harness.Run(ConvertFractions, "0.6180339887498949", 0, Fraction).Text,
              "0,6180339887");
}

// FractionText reports failure through both its return value and its text. 0 fails with the false
// flag even though ConvertFractions writes "0" for that input. 0.375 gives 3/8.
TEST(FractionText, FailsWithItsMessage) {
    std::string text;
    EXPECT_FALSE(FractionText(0, false, text));
    EXPECT_EQ(text, "decimal too precise");
    EXPECT_FALSE(FractionText(0.6180339887498949L, true, text));
    EXPECT_EQ(text, "decimal too precise");
    EXPECT_TRUE(FractionText(0.375L, false, text));
    EXPECT_EQ(text, "3/8");
}

}  // namespace
}  // namespace quantora
