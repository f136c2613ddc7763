// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ConvertTestSupport.h"
#include "engine/FormulaConverters.h"
#include "settings/Config.h"

namespace quantora {
namespace {

using testing_support::ConverterHarness;
using testing_support::TConverted;

// A row that calls a converter directly with 1-based unit codes of its category. name appears only
// in the trace, and ok is the expected return value.
struct CodeCase {
    const char* name;
    TConvertFunc converter;
    const char* input;
    int fromCode;
    int toCode;
    const char* expected;
    bool ok;
};

// The codes follow the results. In temperature, 100 from code 1 gives 212, 373.15, 671.67 and 80
// for codes 2 to 5. That makes 1 Celsius, 2 Fahrenheit, 3 Kelvin, 4 Rankine and 5 Réaumur. For
// example, 212 Fahrenheit gives 80 Réaumur.
const CodeCase CodeCases[] = {
    {"temperature", ConvertTemperature, "100", 1, 2, "212", true},
    {"temperature", ConvertTemperature, "100", 1, 3, "373.15", true},
    {"temperature", ConvertTemperature, "100", 1, 4, "671.67", true},
    {"temperature", ConvertTemperature, "100", 1, 5, "80", true},
    {"temperature", ConvertTemperature, "-40", 2, 1, "-40", true},
    {"temperature", ConvertTemperature, "0", 3, 4, "0", true},
    {"temperature", ConvertTemperature, "491.67", 4, 3, "273.15", true},
    {"temperature", ConvertTemperature, "212", 2, 5, "80", true},
    {"temperature", ConvertTemperature, "80", 5, 3, "373.15", true},
    {"temperature", ConvertTemperature, "0", 1, 1, "0", true},
    {"interval", ConvertTemperatureInterval, "10", 1, 2, "18", true},
    {"interval", ConvertTemperatureInterval, "10", 1, 3, "10", true},
    {"interval", ConvertTemperatureInterval, "9", 4, 3, "5", true},
    {"interval", ConvertTemperatureInterval, "8", 5, 1, "10", true},
    {"expansion", ConvertThermalExpansion, "1", 2, 1, "1.8", true},
    {"expansion", ConvertThermalExpansion, "1.8", 1, 4, "1", true},
    {"expansion", ConvertThermalExpansion, "10", 1, 5, "12.5", true},
    {"fuel", ConvertFuelEfficiency, "0", 1, 4, "0", true},
    {"fuel", ConvertFuelEfficiency, "0", 3, 1, "0", true},
    {"fuel", ConvertFuelEfficiency, "10", 4, 1, "23.52145833", true},
    {"fuel", ConvertFuelEfficiency, "1", 5, 1, "3.785411784", true},
    {"fuel", ConvertFuelEfficiency, "1", 1, 2, "1.200949926", true},
    {"hvac", ConvertHVACEfficiency, "12", 1, 3, "1", true},
    {"hvac", ConvertHVACEfficiency, "0", 3, 1, "0", true},
    {"hvac", ConvertHVACEfficiency, "1", 2, 1, "3.412141633", true},
    {"hydrometer", ConvertHydrometer, "10", 2, 1, "1", true},
    {"hydrometer", ConvertHydrometer, "1", 1, 2, "10", true},
    {"hydrometer", ConvertHydrometer, "0", 1, 2, "0", true},
    // The one unguarded division: no value, no crash.
    {"hydrometer", ConvertHydrometer, "-131.5", 2, 1, "result too large", false},
    {"hydrometer", ConvertHydrometer, "-131.5", 2, 2, "result too large", false},
};

// Each row goes through the harness with its two codes, and both the text and the return value
// must match, including the two hydrometer rows that fail.
TEST(CodeConverters, GiveTheTextsOfTheirFormulas) {
    ConverterHarness harness;
    for (const CodeCase& c : CodeCases) {
        SCOPED_TRACE(testing::Message()
                     << c.name << " " << c.input << " from " << c.fromCode << " to " << c.toCode);
        const TConverted converted = harness.Run(c.converter, c.input, c.fromCode, c.toCode);
        EXPECT_EQ(converted.Text, c.expected);
        EXPECT_EQ(converted.Ok, c.ok);
    }
}

// All converters sharing the TConvertFunc signature, so the tests below can apply each rule to
// every one of them.
const TConvertFunc AllSpecialConverters[] = {
    ConvertTemperature,
    ConvertTemperatureInterval,
    ConvertThermalExpansion,
    ConvertFuelEfficiency,
    ConvertHVACEfficiency,
    ConvertHydrometer,
    ConvertAngle,
    ConvertNumbers,
    ConvertFractions,
};

// The converters are called directly. Output is pre-filled with "stale" to show that it is cleared
// and not left alone. Both empty input and a target index of -1 must clear it and return true.
TEST(SpecialConverters, ConvertNothingWithoutInputOrUnits) {
    ConverterHarness harness;
    for (TConvertFunc converter : AllSpecialConverters) {
        std::string output = "stale";
        EXPECT_TRUE(converter(harness.Context(), 1, "", 0, 0, 1, 1, 1, 1, output));
        EXPECT_EQ(output, "");
        output = "stale";
        EXPECT_TRUE(converter(harness.Context(), 1, "5", 0, -1, 1, 1, 1, 1, output));
        EXPECT_EQ(output, "");
    }
}

// A source index of -1 empties the output of every converter except ConvertFractions, which still
// turns "5" into "5". This matches the Fractions rows in the catalogue tests that pass no source
// unit.
TEST(SpecialConverters, AllButFractionsNeedASourceUnit) {
    ConverterHarness harness;
    for (TConvertFunc converter : AllSpecialConverters) {
        std::string output = "stale";
        EXPECT_TRUE(converter(harness.Context(), 1, "5", -1, 0, 0, 1, 0, 1, output));
        EXPECT_EQ(output, converter == ConvertFractions ? "5" : "");
    }
}

// "2)" cannot be evaluated, and every converter that evaluates its input must return false with
// the parse message. ConvertNumbers is skipped because it parses digits itself.
TEST(SpecialConverters, ReportAnInputThatCannotBeEvaluated) {
    ConverterHarness harness;
    for (TConvertFunc converter : AllSpecialConverters) {
        if (converter == ConvertNumbers) {
            continue;  // reads digits, never evaluates
        }
        const TConverted converted = harness.Run(converter, "2)", 1, 1);
        EXPECT_EQ(converted.Text, "invalid or incomplete expression");
        EXPECT_FALSE(converted.Ok);
    }
}

// Converters print with the context's format. Fixed with 2 places and "," gives 373,15 Kelvin from
// 100 Celsius. Scientific with 3 digits turns 23.52145833 into 2.35E+001.
TEST(SpecialConverters, FollowTheResultFormat) {
    ConverterHarness harness;
    harness.Context().Format = TNumberFormat{TViewType::Fixed, 2, ",", "."};
    EXPECT_EQ(harness.Run(ConvertTemperature, "100", 1, 3).Text, "373,15");
    harness.Context().Format = TNumberFormat{TViewType::Scientific, 3, ".", ","};
    EXPECT_EQ(harness.Run(ConvertFuelEfficiency, "10", 4, 1).Text, "2.35E+001");
}

// Angle: ratio factors to the degree, "percent grade" with the code -100.
constexpr long double Degree = 1;
// Factors convert as value ÷ from-factor × to-factor. For example, 1 right angle is 1 ÷ (1/90) × 1
// = 90 degrees, and with the Radian factor it is 90 × 0.0174532925199433 = 1.570796327.
constexpr long double RightAngle = 1.0L / 90;
constexpr long double Radian = 0.0174532925199433L;
// The same -100 is passed both as the factor and, through static_cast<int>, as the code that marks
// percent grade. The ratio constants truncate to codes 1 (Degree) and 0 (RightAngle, Radian).
constexpr long double PercentGrade = -100;

// A row with an input, factors for both units, the expected text and the expected return value.
struct AngleCase {
    const char* input;
    long double fromFactor;
    long double toFactor;
    const char* expected;
    bool ok;
};

TEST(ConvertAngle, ConvertsRatiosAndPercentGrades) {
    const AngleCase cases[] = {
        {"100", PercentGrade, Degree, "45", true},
        {"45", Degree, PercentGrade, "100", true},
        {"50", PercentGrade, PercentGrade, "50", true},
        {"0", PercentGrade, Degree, "0", true},
        {"0", Degree, PercentGrade, "0", true},
        {"1", RightAngle, Degree, "90", true},
        {"1", RightAngle, Radian, "1.570796327", true},
        {"100", PercentGrade, RightAngle, "0.5", true},
        {"101", PercentGrade, Degree, "percent values must be between 0 and 100", false},
        {"-1", PercentGrade, Degree, "percent values must be between 0 and 100", false},
        {"90", Degree, PercentGrade, "source value must be >= 0 and < 90 degrees", false},
        {"-5", Degree, PercentGrade, "source value must be >= 0 and < 90 degrees", false},
        {"1", RightAngle, PercentGrade, "source value must be >= 0 and < 90 degrees", false},
        {"1", 0, Degree, "result too large", false},
    };
    ConverterHarness harness;
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.input << " from " << c.fromFactor << " to " << c.toFactor);
        // The codes are derived from the factors, so the only non-zero codes are Degree's 1 and
        // PercentGrade's -100.
        const TConverted converted =
            harness.Run(ConvertAngle, c.input, c.fromFactor, c.toFactor,
                        static_cast<int>(c.fromFactor), static_cast<int>(c.toFactor));
        EXPECT_EQ(converted.Text, c.expected);
        EXPECT_EQ(converted.Ok, c.ok);
    }
}

}  // namespace
}  // namespace quantora
