// SPDX-License-Identifier: GPL-3.0-or-later
// The expression language of the input field: values, precedence, functions, failures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Parser.h"

namespace quantora {
namespace {

constexpr double kPi = std::numbers::pi;

struct TValueCase {
    std::string Expression;
    double Expected;
};

void ExpectValues(const std::string& decimalChar, const std::vector<TValueCase>& cases) {
    TParser parser(decimalChar);
    for (const TValueCase& c : cases) {
        const std::optional<double> value = parser.Evaluate(c.Expression);
        ASSERT_TRUE(value.has_value()) << '"' << c.Expression << "\" should evaluate";
        EXPECT_DOUBLE_EQ(*value, c.Expected) << '"' << c.Expression << '"';
    }
}

void ExpectFailures(const std::string& decimalChar, const std::vector<std::string>& cases) {
    TParser parser(decimalChar);
    for (const std::string& expression : cases) {
        const std::optional<double> value = parser.Evaluate(expression);
        EXPECT_FALSE(value.has_value())
            << '"' << expression << "\" should fail but gave " << value.value_or(0.0);
    }
}

TEST(ParserTest, DocumentedExamples) {
    ExpectValues(".", {
                          {"1/4", 0.25},
                          {"1+3/8", 1.375},
                          {"(1+3)/8", 0.5},
                          {" 2+3 ", 5},
                          {"8-4-2", 2},
                          {"8/4/2", 1},
                          {"7MOD2", 1},
                          {"7mod2", 1},
                          {"-7MOD2", -1},
                          {"7.9DIV2", 3},
                          {"x", 0},
                          {"pi", kPi},
                          {"2*-3", -6},
                          {"(-2)^3", -8},
                      });
    ExpectFailures(".", {"2 + 3", "(2+3", "2+3)", "7 MOD 2", "1/0", "sqrt(-4)", "ln(0)", "e0"});
}

// Levels from loosest to tightest: + -, then * / DIV MOD, then ^; each level groups left.
TEST(ParserTest, PrecedenceAndGrouping) {
    ExpectValues(".", {
                          {"2+3*4", 14},
                          {"10-2*3", 4},
                          {"(2+3)*4", 20},
                          {"2*3^2", 18},
                          {"2^3*2", 16},
                          {"100/10/5", 2},
                          {"2-3+4", 3},
                          {"7DIV2*2", 6},
                          {"2*7MOD4", 2},
                          {"17MOD5DIV2", 1},
                          {"1+7DIV2", 4},
                          {"(2^3)^2", 64},
                          {"2^(3^2)", 512},
                          {"((((1))))", 1},
                      });
}

// A sign stands at the start of a term, and of the exponent of ^. One sign only: "--3" is taken
// for a typing mistake, while "5--3" subtracts a negative term. "-2^2" negates the power, as in
// written mathematics.
TEST(ParserTest, Signs) {
    ExpectValues(".", {
                          {"-3", -3},
                          {"+3", 3},
                          {"5--3", 8},
                          {"5-+3", 2},
                          {"2*+3", 6},
                          {"-2^2", -4},
                          {"(-2)^2", 4},
                          {"2^-2", 0.25},
                          {"2^+3", 8},
                          {"-(2+3)", -5},
                          {"-X", 0},
                      });
    ExpectFailures(".", {"--3", "++3", "-+3", "5---3", "2*--3", "2^--2", "-", "+"});
}

TEST(ParserTest, Numbers) {
    ExpectValues(".", {
                          {"1E5", 1e5},
                          {"1e5", 1e5},
                          {"1.5E0", 1.5},
                          {"1.5E+2", 150},
                          {"2.5e-1", 0.25},
                          {".5", 0.5},
                          {"007", 7},
                          {"0.1", 0.1},
                          {"1E-400", 0},  // below the double range: zero
                          {"0E999999999999", 0},
                          {"1.7976931348623157E308", 1.7976931348623157e308},
                          {"4.9E-324", 4.9e-324},
                          {"2E3MOD7", 5},
                      });
    ExpectFailures(".", {"1.", "1..5", "1.5.5", "1,5", "1E", "1E+", "2E", "1E5.5", "1E309", "1'000",
                         "1 000", "0x10", "1.E5", "E1", "2PI", "2X"});
}

TEST(ParserTest, LongDigitRuns) {
    TParser parser;
    EXPECT_DOUBLE_EQ(parser.Evaluate("1" + std::string(300, '0')).value_or(0), 1e300);
    EXPECT_DOUBLE_EQ(parser.Evaluate(std::string(1000, '0') + "42").value_or(0), 42);
    EXPECT_EQ(parser.Evaluate("0." + std::string(1000, '0') + "1"), 0.0);
    EXPECT_FALSE(parser.Evaluate("1" + std::string(1000, '0')).has_value());
    EXPECT_FALSE(parser.Evaluate("1E" + std::string(1000, '9')).has_value());
    EXPECT_EQ(parser.Evaluate("1E-" + std::string(1000, '9')), 0.0);
}

// "E" is a variable unless it follows the digits of a number and is followed by digits.
TEST(ParserTest, VariablesAndPi) {
    ExpectValues(".", {
                          {"E", 0},
                          {"e", 0},
                          {"2*E", 0},
                          {"E+1", 1},
                          {"E-3", -3},
                          {"2^E", 1},
                          {"E^2", 0},
                          {"A+B+C+D+E+T+X+Y", 0},
                          {"a*b*c*d*e*t*x*y+1", 1},
                          {"PI", kPi},
                          {"Pi*2", 2 * kPi},
                          {"-PI", -kPi},
                      });
    ExpectFailures(
        ".", {"F", "Z", "AB", "XY", "PIE", "P", "X(2)", "PI(1)", "DIV", "MOD", "2DIV", "DIV2"});
}

TEST(ParserTest, PowerRules) {
    ExpectValues(".", {
                          {"2^10", 1024},
                          {"0^0", 1},
                          {"X^0", 1},
                          {"0^3", 0},
                          {"0^2.5", 0},
                          {"(-3)^2", 9},
                          {"(-2)^-3", -0.125},
                          {"10^-2", 0.01},
                          {"4^0.5", 2},
                          {"2^0.5", std::sqrt(2.0)},
                          {"1^2147483647", 1},
                          {"(-1)^2147483647", -1},
                          {"(-1)^2147483646", 1},
                          {"0.5^2147483647", 0},
                          {"2^-2147483647", 0},
                          {"1^1E300", 1},
                          {"2^1023", std::ldexp(1.0, 1023)},
                          {"2^-1074", std::ldexp(1.0, -1074)},
                      });
    ExpectFailures(".",
                   {"2^3^2", "2^3^2^2", "2^(-1)^2", "(2^3)^2^2", "0^-1", "0^-0.5", "(-8)^(1/3)",
                    "(-2)^0.5", "(-2)^2147483648", "2^1024", "2^2147483647", "10^400", "2^", "^2"});
}

TEST(ParserTest, Functions) {
    // PH: with a = x / (2/pi), (a - a rounded to the nearest integer) * 2pi.
    const auto ph = [](double x) {
        const double a = x / (2.0 / kPi);
        return (a - std::nearbyint(a)) * (2.0 * kPi);
    };
    ExpectValues(".", {
                          {"SIN(1)", std::sin(1.0)},
                          {"sin(PI/2)", 1},
                          {"COS(1)", std::cos(1.0)},
                          {"TAN(1)", std::tan(1.0)},
                          {"ARCTAN(1)", kPi / 4},
                          {"SINH(1)", std::sinh(1.0)},
                          {"COSH(1)", std::cosh(1.0)},
                          {"EXP(1)", std::exp(1.0)},
                          {"LN(10)", std::log(10.0)},
                          {"SQRT(2)", std::sqrt(2.0)},
                          {"SQRT(0)", 0},
                          {"ABS(-3)", 3},
                          {"HEAV(0)", 1},
                          {"HEAV(2)", 1},
                          {"HEAV(-0.1)", 0},
                          {"SIGN(-5)", -1},
                          {"SIGN(0)", 0},
                          {"SIGN(0.2)", 1},
                          {"ZERO(0)", 0},
                          {"ZERO(-2)", 1},
                          {"ZERO(X)", 0},
                          {"PH(1)", ph(1.0)},
                          {"PH(PI)", ph(kPi)},
                          {"PH(-2.5)", ph(-2.5)},
                          {"PH(4/PI)", ph(4 / kPi)},
                          {"PH(3/PI)", -kPi},  // halves round to even: 1.5 to 2
                          {"PH(5/PI)", kPi},   // and 2.5 to 2
                          {"MAX(1,2)", 2},
                          {"MIN(1,2)", 1},
                          {"MAX(-1;3)", 3},
                          {"max(2,min(3,1))", 2},
                          {"MIN(2*3,4+1)", 5},
                          {"SQRT(SQRT(16))", 2},
                          {"2*ABS(-1)^2", 2},
                          {"RND(0)", 0},
                          {"RND(0.9)", 0},
                      });
    ExpectFailures(".", {"SIN", "SIN()", "SIN(1,2)", "SIN(1", "SIN1", "SIN 1", "MAX(1)",
                         "MAX(1,2,3)", "MAX()", "MAX(1,)", "FOO(1)", "LN(-1)", "SQRT(-1E-300)",
                         "EXP(710)", "SINH(1000)", "COSH(-1000)", "ABS(1/0)", "()", "(,)"});
}

TEST(ParserTest, RandomIsTheTruncatedArgumentTimesAFraction) {
    TParser parser;
    for (int i = 0; i < 100; ++i) {
        const std::string text = "RND(" + std::to_string(10 + i) + ".9)";
        const std::optional<double> value = parser.Evaluate(text);
        ASSERT_TRUE(value.has_value());
        EXPECT_GE(*value, 0.0);
        EXPECT_LT(*value, 10.0 + i);
        const std::optional<double> negative = parser.Evaluate("-" + text);
        ASSERT_TRUE(negative.has_value());
        EXPECT_LE(*negative, 0.0);
    }
}

TEST(ParserTest, IntegerDivision) {
    ExpectValues(".", {
                          {"7DIV2", 3},
                          {"-7DIV2", -3},
                          {"7DIV-2", -3},
                          {"-7.9DIV2", -3},
                          {"7MOD-2", 1},
                          {"-7MOD-2", -1},
                          {"7.9MOD2.9", 1},
                          {"0.5DIV1", 0},
                          {"-9223372036854775808DIV-1", 9223372036854775808.0},
                          {"-9223372036854775808MOD-1", 0},
                          {"-9223372036854775808DIV1", -9223372036854775808.0},
                          {"9007199254740993MOD10", 2},  // read as 9007199254740992
                      });
    // 2^63 is the first value past the 64-bit range; 0.5 truncates to a zero divisor.
    ExpectFailures(".", {"7DIV0", "7MOD0", "7DIV0.5", "7MOD-0.9", "9223372036854775808DIV1",
                         "1DIV9223372036854775808", "1E19MOD3", "-1E19DIV3", "7DIVX"});
}

TEST(ParserTest, ArithmeticErrorsFail) {
    ExpectFailures(".", {"1E308*10", "-1E308*10", "1E308+1E308", "-1E308-1E308", "1E308/1E-308",
                         "0/0", "X/X", "1/(1-1)", "2/X", "ARCTAN(1E308*10)"});
}

TEST(ParserTest, BlanksOnlyAroundTheExpression) {
    ExpectValues(".", {{"  7", 7}, {"7  ", 7}, {"\t7\r\n", 7}});
    ExpectFailures(
        ".", {"", " ", "\t", "1 +2", "1+ 2", "SIN (1)", "( 1)", "1\t+2", std::string("1\0+2", 4)});
}

TEST(ParserTest, Parentheses) {
    ExpectFailures(".", {"(", ")", ")(", "(1))", "((1)", "1(2)", "(1)(2)", "(1)2", "()+1"});
}

TEST(ParserTest, CommaAsDecimalChar) {
    ExpectValues(",", {
                          {"1,5", 1.5},
                          {",5", 0.5},
                          {"1,5E1", 15},
                          {"1,5*2", 3},
                          {"MAX(1;2,5)", 2.5},
                          {"7,9DIV2", 3},
                      });
    // With "," as the decimal character only ";" separates arguments.
    ExpectFailures(",", {"1.5", "1,", "1,,5", "MAX(1,2)", "MAX(X,2)", "1,5,5"});
}

TEST(ParserTest, MultiByteDecimalChar) {
    const std::string mark = "\xD9\xAB";  // U+066B ARABIC DECIMAL SEPARATOR
    ExpectValues(mark, {{"1" + mark + "5", 1.5}, {"MAX(1,2" + mark + "5)", 2.5}});
    ExpectFailures(mark, {"1.5", "1\xD9", "1" + mark, mark, mark + mark + "5",
                          "1\xAB"
                          "5"});
}

TEST(ParserTest, NestingIsBounded) {
    const auto nested = [](int depth, const std::string& open) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += open;
        }
        return text + "1" + std::string(static_cast<std::size_t>(depth), ')');
    };
    TParser parser;
    EXPECT_EQ(parser.Evaluate(nested(TParser::MaxDepth, "(")), 1.0);
    EXPECT_FALSE(parser.Evaluate(nested(TParser::MaxDepth + 1, "(")).has_value());
    EXPECT_EQ(parser.Evaluate(nested(TParser::MaxDepth, "ABS(")), 1.0);
    EXPECT_FALSE(parser.Evaluate(nested(TParser::MaxDepth + 1, "ABS(")).has_value());
    EXPECT_FALSE(parser.Evaluate(nested(511, "(")).has_value());  // 1023 characters
    EXPECT_FALSE(parser.Evaluate(nested(100000, "(")).has_value());
    EXPECT_FALSE(parser.Evaluate(std::string(100000, '(')).has_value());
}

TEST(ParserTest, LongInputs) {
    std::string sum;
    for (int i = 0; i < 511; ++i) {
        sum += "1+";
    }
    sum += "10";
    ASSERT_EQ(sum.size(), 1024U);
    TParser parser;
    EXPECT_EQ(parser.Evaluate(sum), 521.0);

    std::string garbage;
    for (int i = 0; i < 1024; ++i) {
        garbage += "*)(^E,.9 "[i % 9];
    }
    EXPECT_FALSE(parser.Evaluate(garbage).has_value());
    EXPECT_FALSE(parser.Evaluate(std::string(1024, '-') + "1").has_value());
    EXPECT_FALSE(parser.Evaluate(std::string(1 << 20, '9')).has_value());
    EXPECT_DOUBLE_EQ(parser.Evaluate(std::string(1 << 20, '0') + "1").value_or(0), 1);
}

TEST(ParserTest, EveryEvaluationOfRndDrawsAgain) {
    TParser parser;
    for (const std::string text : {"RND(1000000000)", "1+RND(1000000000)*0+RND(1000000000)"}) {
        std::set<double> draws;
        for (int i = 0; i < 20; ++i) {
            const std::optional<double> value = parser.Evaluate(text);
            ASSERT_TRUE(value.has_value()) << text;
            draws.insert(*value);
        }
        EXPECT_GT(draws.size(), 15u) << text;
    }
}

TEST(ParserTest, RemembersOnlyTheLastExpression) {
    TParser parser;
    EXPECT_EQ(parser.Evaluate("1+1"), 2.0);
    EXPECT_EQ(parser.Evaluate("1+1"), 2.0);

    EXPECT_FALSE(parser.Evaluate("1,5").has_value());
    parser.SetDecimalChar(",");
    EXPECT_EQ(parser.Evaluate("1,5"), 1.5);
    EXPECT_FALSE(parser.Evaluate("1/0").has_value());
    EXPECT_EQ(parser.Evaluate("3"), 3.0);  // nothing of the failure is left behind
}

}  // namespace
}  // namespace quantora
