// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Format.h"
#include "settings/Config.h"

namespace quantora {
namespace {

struct FormatCase {
    long double value;
    TViewType viewType;
    int precision;
    const char* expected;  // with "." as decimal and "," as thousands separator
};

const FormatCase FormatCases[] = {
    // AutoFormat: ten significant digits, the switch follows the rounded exponent.
    {1234567890.0L, TViewType::AutoFormat, 4, "1234567890"},
    {12345678901.0L, TViewType::AutoFormat, 4, "1.23456789E10"},
    {9999999999.5L, TViewType::AutoFormat, 4, "1E10"},
    {1e10L, TViewType::AutoFormat, 4, "1E10"},
    {0.0001L, TViewType::AutoFormat, 4, "0.0001"},
    {0.00001L, TViewType::AutoFormat, 4, "1E-5"},
    {1.0L / 3, TViewType::AutoFormat, 0, "0.3333333333"},
    {1.0L / 3, TViewType::AutoFormat, 9, "0.3333333333"},
    {2.0L / 3, TViewType::AutoFormat, 4, "0.6666666667"},
    {1000.0L, TViewType::AutoFormat, 4, "1000"},
    {1234567.899L, TViewType::AutoFormat, 4, "1234567.899"},
    {1234567.8987L, TViewType::AutoFormat, 4, "1234567.899"},
    {-4.5e12L, TViewType::AutoFormat, 4, "-4.5E12"},
    {39.370078740156L, TViewType::AutoFormat, 4, "39.37007874"},
    {0.0L, TViewType::AutoFormat, 4, "0"},
    {-0.0L, TViewType::AutoFormat, 4, "0"},
    {-1e-30L, TViewType::AutoFormat, 4, "-1E-30"},
    {1e-4000L, TViewType::AutoFormat, 4, "1E-4000"},
    // Scientific: Precision significant digits, at least two; exponent of three digits or more.
    {1234.5L, TViewType::Scientific, 4, "1.235E+003"},
    {0.000123L, TViewType::Scientific, 4, "1.230E-004"},
    {0.0L, TViewType::Scientific, 4, "0.000E+000"},
    {-0.0L, TViewType::Scientific, 4, "0.000E+000"},
    {1234.5L, TViewType::Scientific, 0, "1.2E+003"},
    {1234.5L, TViewType::Scientific, 1, "1.2E+003"},
    {-1234.5L, TViewType::Scientific, 2, "-1.2E+003"},
    {1.0L, TViewType::Scientific, 9, "1.00000000E+000"},
    {1e-100L, TViewType::Scientific, 4, "1.000E-100"},
    {1e1000L, TViewType::Scientific, 4, "1.000E+1000"},
    {9.9996L, TViewType::Scientific, 4, "1.000E+001"},
    // Fixed: Precision digits after the decimal character; 10^18 and more as 18 digits.
    {1234567.8987L, TViewType::Fixed, 2, "1234567.90"},
    {0.004L, TViewType::Fixed, 2, "0.00"},
    {-0.004L, TViewType::Fixed, 2, "0.00"},
    {-0.005L, TViewType::Fixed, 2, "-0.01"},
    {0.0004L, TViewType::Fixed, 2, "0.00"},
    {0.05L, TViewType::Fixed, 1, "0.1"},
    {0.995L, TViewType::Fixed, 2, "1.00"},
    {0.0123L, TViewType::Fixed, 4, "0.0123"},
    {2.5L, TViewType::Fixed, 0, "3"},
    {-2.5L, TViewType::Fixed, 0, "-3"},
    {0.4L, TViewType::Fixed, 0, "0"},
    {-0.0L, TViewType::Fixed, 3, "0.000"},
    {1234.5L, TViewType::Fixed, 4, "1234.5000"},
    {123456789012345678901.0L, TViewType::Fixed, 9, "1.23456789012345679E20"},
    {1e18L, TViewType::Fixed, 2, "1E18"},
    {999999999999999999.0L, TViewType::Fixed, 2, "999999999999999999.00"},
    // Fixed with thousands separators: as Fixed, the integer part in groups of three.
    {1234567.8987L, TViewType::FixedThousands, 2, "1,234,567.90"},
    {1234.5L, TViewType::FixedThousands, 1, "1,234.5"},
    {-1234.5L, TViewType::FixedThousands, 0, "-1,235"},
    {123.0L, TViewType::FixedThousands, 2, "123.00"},
    {123456.0L, TViewType::FixedThousands, 0, "123,456"},
    {0.5L, TViewType::FixedThousands, 2, "0.50"},
    {-0.004L, TViewType::FixedThousands, 2, "0.00"},
    {999999999999999999.0L, TViewType::FixedThousands, 0, "999,999,999,999,999,999"},
    {123456789012345678901.0L, TViewType::FixedThousands, 9, "1.23456789012345679E20"},
};

std::string Formatted(long double value, TViewType viewType, int precision,
                      const std::string& decimal, const std::string& thousands) {
    return FormatResult(value, TNumberFormat{viewType, precision, decimal, thousands});
}

// The expected text under "," as decimal and "." as thousands separator.
std::string Swapped(std::string text) {
    for (char& c : text) {
        c = c == '.' ? ',' : (c == ',' ? '.' : c);
    }
    return text;
}

TEST(FormatResult, GivesTheTextOfEveryFormat) {
    for (const FormatCase& c : FormatCases) {
        SCOPED_TRACE(testing::Message()
                     << "view type " << static_cast<int>(c.viewType) << " precision " << c.precision
                     << " expected " << c.expected);
        EXPECT_EQ(Formatted(c.value, c.viewType, c.precision, ".", ","), c.expected);
        EXPECT_EQ(Formatted(c.value, c.viewType, c.precision, ",", "."), Swapped(c.expected));
    }
}

struct AllFormatsCase {
    long double value;
    const char* autoFormat;
    const char* scientific;  // Precision 2 from here on
    const char* fixed;
    const char* thousands;
};

TEST(FormatResult, WritesEachExampleInEveryFormat) {
    const AllFormatsCase cases[] = {
        {1234567890.0L, "1234567890", "1.2E+009", "1234567890.00", "1,234,567,890.00"},
        {12345678901.0L, "1.23456789E10", "1.2E+010", "12345678901.00", "12,345,678,901.00"},
        {9999999999.5L, "1E10", "1.0E+010", "9999999999.50", "9,999,999,999.50"},
        {1234567.8987L, "1234567.899", "1.2E+006", "1234567.90", "1,234,567.90"},
        {1234.5L, "1234.5", "1.2E+003", "1234.50", "1,234.50"},
        {0.0001L, "0.0001", "1.0E-004", "0.00", "0.00"},
        {0.00001L, "1E-5", "1.0E-005", "0.00", "0.00"},
        {0.000123L, "0.000123", "1.2E-004", "0.00", "0.00"},
        {1.0L / 3, "0.3333333333", "3.3E-001", "0.33", "0.33"},
        {0.0L, "0", "0.0E+000", "0.00", "0.00"},
        {-0.004L, "-0.004", "-4.0E-003", "0.00", "0.00"},
        {-0.005L, "-0.005", "-5.0E-003", "-0.01", "-0.01"},
        {2.5L, "2.5", "2.5E+000", "2.50", "2.50"},
        {-2.5L, "-2.5", "-2.5E+000", "-2.50", "-2.50"},
        {123456789012345678901.0L, "1.23456789E20", "1.2E+020", "1.23456789012345679E20",
         "1.23456789012345679E20"},
    };
    for (const AllFormatsCase& c : cases) {
        SCOPED_TRACE(c.autoFormat);
        for (const auto& [decimal, thousands] : {std::pair{".", ","}, std::pair{",", "."}}) {
            const bool swapped = decimal == std::string(",");
            const auto expected = [swapped](const char* text) {
                return swapped ? Swapped(text) : std::string(text);
            };
            EXPECT_EQ(Formatted(c.value, TViewType::AutoFormat, 2, decimal, thousands),
                      expected(c.autoFormat));
            EXPECT_EQ(Formatted(c.value, TViewType::Scientific, 2, decimal, thousands),
                      expected(c.scientific));
            EXPECT_EQ(Formatted(c.value, TViewType::Fixed, 2, decimal, thousands),
                      expected(c.fixed));
            EXPECT_EQ(Formatted(c.value, TViewType::FixedThousands, 2, decimal, thousands),
                      expected(c.thousands));
        }
    }
}

TEST(FormatResult, WritesTheRegionalSeparatorsAsTheyAre) {
    // A separator may be several bytes, or none at all.
    EXPECT_EQ(Formatted(1234567.8987L, TViewType::FixedThousands, 2, ".", "\u00a0"),
              "1\u00a0234\u00a0567.90");
    EXPECT_EQ(Formatted(1234567.8987L, TViewType::FixedThousands, 2, ".", ""), "1234567.90");
    EXPECT_EQ(Formatted(1234.5L, TViewType::FixedThousands, 1, ",", "."), "1.234,5");
    EXPECT_EQ(Formatted(0.25L, TViewType::Scientific, 2, "\u066b", ","), "2\u066b5E-001");
    EXPECT_EQ(Formatted(12345678901.0L, TViewType::AutoFormat, 4, ",", "."), "1,23456789E10");
}

TEST(FormatResult, WritesValuesThatAreNotNumbers) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    for (std::size_t f = 0; f < ResultFormats.size(); ++f) {
        EXPECT_EQ(Formatted(inf, ViewTypeAt(f), 4, ".", ","), "INF");
        EXPECT_EQ(Formatted(-inf, ViewTypeAt(f), 4, ".", ","), "-INF");
        EXPECT_EQ(Formatted(nan, ViewTypeAt(f), 4, ".", ","), "NAN");
    }
}

TEST(FormatResult, UnknownViewTypeWritesAutoFormat) {
    for (int viewType : {-1, 0, 5, 1000}) {
        EXPECT_EQ(Formatted(1.0L / 3, static_cast<TViewType>(viewType), 2, ".", ","),
                  "0.3333333333");
    }
}

TEST(FormatResult, PrecisionOutsideItsRangeIsHeldToIt) {
    EXPECT_EQ(Formatted(2.5L, TViewType::Fixed, -3, ".", ","), "3");
    EXPECT_EQ(Formatted(0.5L, TViewType::Fixed, 1000000000, ".", ","), "0.500000000000000000");
}

TEST(FormatResult, ExtremeMagnitudesKeepTheirDigits) {
    const long double largest = std::numeric_limits<long double>::max();
    EXPECT_EQ(Formatted(largest, TViewType::AutoFormat, 4, ".", ","), "1.189731495E4932");
    EXPECT_EQ(Formatted(-largest, TViewType::Fixed, 2, ".", ","), "-1.18973149535723177E4932");
    const long double smallest = std::numeric_limits<long double>::denorm_min();
    EXPECT_EQ(Formatted(smallest, TViewType::Scientific, 3, ".", ","), "3.65E-4951");
    EXPECT_EQ(Formatted(-smallest, TViewType::Fixed, 9, ".", ","), "0.000000000");
}

struct GeneralCase {
    long double value;
    const char* expected;
};

TEST(FormatGeneral, WritesFifteenSignificantDigits) {
    const GeneralCase cases[] = {
        {0.3048L, "0.3048"},
        {1.0L / 3, "0.333333333333333"},
        {1e-5L, "1E-5"},
        {0.0001L, "0.0001"},
        {3.28083989501136L, "3.28083989501136"},
        {0.000621371192237L * 1760 * 3 * 12, "39.3700787401363"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {6.25e34L, "6.25E34"},
        {-2.5L, "-2.5"},
        {-0.0L, "0"},
    };
    for (const GeneralCase& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, "."), c.expected);
        EXPECT_EQ(FormatGeneral(c.value, ","), Swapped(c.expected));
    }
    EXPECT_EQ(FormatGeneral(std::numeric_limits<long double>::infinity(), "."), "INF");
}

}  // namespace
}  // namespace quantora
