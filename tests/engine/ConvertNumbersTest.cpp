// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ConvertTestSupport.h"
#include "engine/FormulaConverters.h"

namespace quantora {
namespace {

using testing_support::ConverterHarness;
using testing_support::TConverted;

// Unit codes of Numbers.
enum : int { Binary = 1, Octal, Decimal, Hexadecimal, Roman };
constexpr int BaseCode(int base) {
    return base + 4;
}

struct NumbersCase {
    const char* input;
    int fromCode;
    int toCode;
    std::string expected;
    bool ok;
};

const std::string NineHundredNinetyNineM(999, 'M');

const NumbersCase NumbersCases[] = {
    {"ff", Hexadecimal, Decimal, "255", true},
    {"ff", Hexadecimal, Binary, "11111111", true},
    {"ff", Hexadecimal, Octal, "377", true},
    {"ff", Hexadecimal, Roman, "CCLV", true},
    {"ff", Hexadecimal, BaseCode(36), "73", true},
    {"1999", Decimal, Roman, "MCMXCIX", true},
    {"0", Decimal, Binary, "0", true},
    {"0", Decimal, Roman, "", true},
    {"000101", Binary, Decimal, "5", true},
    {"1000000", Decimal, Roman, "result too large", false},
    {"999999", Decimal, Roman, NineHundredNinetyNineM + "CMXCIX", true},
    {"5000", Decimal, Roman, "MMMMM", true},
    {"3999", Decimal, Roman, "MMMCMXCIX", true},
    {"zz", BaseCode(36), Decimal, "1295", true},
    {"255", Decimal, BaseCode(16), "FF", true},
    {"255", Decimal, BaseCode(2), "11111111", true},
    // Roman numerals: any sequence of the seven symbols is read, in lower case too.
    {"mcmxcix", Roman, Decimal, "1999", true},
    {"XIV", Roman, Decimal, "14", true},
    {"IIX", Roman, Decimal, "10", true},
    {"IC", Roman, Decimal, "99", true},
    {"MMMMM", Roman, Decimal, "5000", true},
    // The signed 64-bit range.
    {"9223372036854775807", Decimal, Decimal, "9223372036854775807", true},
    {"9223372036854775807", Decimal, Hexadecimal, "7FFFFFFFFFFFFFFF", true},
    {"7fffffffffffffff", Hexadecimal, Decimal, "9223372036854775807", true},
    {"9223372036854775808", Decimal, Decimal, "result too large", false},
    {"8000000000000000", Hexadecimal, Decimal, "result too large", false},
    {"99999999999999999999999999", Decimal, Binary, "result too large", false},
    {"00000000000000000000000000009223372036854775807", Decimal, Octal, "777777777777777777777",
     true},
    // Characters outside the source system; each system has its own message.
    {"12", Binary, Decimal, "invalid binary number", false},
    {"8", Octal, Decimal, "invalid octal number", false},
    {"-5", Decimal, Binary, "invalid decimal number", false},
    {"1.5", Decimal, Binary, "invalid decimal number", false},
    {" 5", Decimal, Binary, "invalid decimal number", false},
    {"5+1", Decimal, Binary, "invalid decimal number", false},
    {"G", Hexadecimal, Decimal, "invalid hexadecimal number", false},
    {"G", BaseCode(16), Decimal, "invalid base-16 number", false},
    {"2", BaseCode(2), Decimal, "invalid base-2 number", false},
    {"A", BaseCode(10), Decimal, "invalid base-10 number", false},
    {"XIZ", Roman, Decimal, "invalid Roman numeral", false},
    {"\xc3\xa9", BaseCode(36), Decimal, "invalid base-36 number", false},
};

TEST(ConvertNumbers, RewritesWholeNumbersBetweenSystems) {
    ConverterHarness harness;
    for (const NumbersCase& c : NumbersCases) {
        SCOPED_TRACE(testing::Message() << c.input << " from " << c.fromCode << " to " << c.toCode);
        const TConverted converted = harness.Run(ConvertNumbers, c.input, c.fromCode, c.toCode);
        EXPECT_EQ(converted.Text, c.expected);
        EXPECT_EQ(converted.Ok, c.ok);
    }
}

TEST(ConvertNumbers, EveryBaseRoundTrips) {
    ConverterHarness harness;
    for (int base = 2; base <= 36; ++base) {
        const TConverted there =
            harness.Run(ConvertNumbers, "9223372036854775807", Decimal, BaseCode(base));
        ASSERT_TRUE(there.Ok) << base;
        EXPECT_EQ(harness.Run(ConvertNumbers, there.Text, BaseCode(base), Decimal).Text,
                  "9223372036854775807")
            << base;
    }
}

TEST(ConvertRadix, TakesSystemsRatherThanUnitCodes) {
    std::string output;
    EXPECT_TRUE(ConvertRadix("FF", 16, 2, output));
    EXPECT_EQ(output, "11111111");
    EXPECT_TRUE(ConvertRadix("MCMXCIX", RomanNumerals, 10, output));
    EXPECT_EQ(output, "1999");
    EXPECT_FALSE(ConvertRadix("12", 2, 10, output));
    EXPECT_EQ(output, "invalid base-2 number");
    EXPECT_FALSE(ConvertRadix("1" + std::string(64, '0'), 2, 10, output));
    EXPECT_EQ(output, "result too large");
}

TEST(NumberSystemOfCode, MapsTheFortyUnits) {
    EXPECT_EQ(NumberSystemOfCode(1), 2);
    EXPECT_EQ(NumberSystemOfCode(2), 8);
    EXPECT_EQ(NumberSystemOfCode(3), 10);
    EXPECT_EQ(NumberSystemOfCode(4), 16);
    EXPECT_EQ(NumberSystemOfCode(5), RomanNumerals);
    EXPECT_EQ(NumberSystemOfCode(6), 2);
    EXPECT_EQ(NumberSystemOfCode(40), 36);
    EXPECT_EQ(NumberSystemOfCode(0), -1);
    EXPECT_EQ(NumberSystemOfCode(41), -1);
}

}  // namespace
}  // namespace quantora
