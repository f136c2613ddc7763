// SPDX-License-Identifier: GPL-3.0-or-later
// Completion of a dangling input and its evaluation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Parser.h"

namespace quantora {
namespace {

constexpr int kNumbersIndex = 27;
constexpr int kLengthIndex = 1;

struct TCompletionCase {
    std::string Text;
    std::string DecimalChar;
    int CategoryIndex;
    std::string Expected;
};

TEST(InputTest, CompleteInputAppendsOneCharacter) {
    const std::string arabic = "\xD9\xAB";  // U+066B, two bytes
    const std::vector<TCompletionCase> cases = {
        {"12*", ".", kLengthIndex, "12*1"},
        {"12/", ".", kLengthIndex, "12/1"},
        {"12+", ".", kLengthIndex, "12+0"},
        {"12-", ".", kLengthIndex, "12-0"},
        {"1.5E", ".", kLengthIndex, "1.5E0"},
        {"1.5e", ".", kLengthIndex, "1.5e0"},
        {"2^", ".", kLengthIndex, "2^0"},
        {"3.", ".", kLengthIndex, "3.0"},
        {"-", ".", kLengthIndex, "-0"},
        {"e", ".", kLengthIndex, "e0"},
        {"1,", ",", kLengthIndex, "1,0"},
        {"1.", ",", kLengthIndex, "1."},
        {"1" + arabic, arabic, kLengthIndex, "1" + arabic + "0"},
        {"1\xAB", arabic, kLengthIndex, "1\xAB"},
        {"5", ".", kLengthIndex, "5"},
        {"5)", ".", kLengthIndex, "5)"},
        {"12*(", ".", kLengthIndex, "12*("},
        {"12**", ".", kLengthIndex, "12**1"},
        {"", ".", kLengthIndex, ""},
        {"1E", ".", kNumbersIndex, "1E"},
        {"12*", ".", kNumbersIndex, "12*"},
    };
    for (const TCompletionCase& c : cases) {
        EXPECT_EQ(CompleteInput(c.Text, c.CategoryIndex == kNumbersIndex, c.DecimalChar),
                  c.Expected)
            << '"' << c.Text << "\" with decimal \"" << c.DecimalChar << '"';
    }
}

// What the user sees while typing: the completed text evaluates, or fails as incomplete.
TEST(InputTest, CompletedInputEvaluates) {
    struct TCase {
        const char* Typed;
        bool Succeeds;
        long double Value;
    };
    const std::vector<TCase> cases = {
        {"12*", true, 12},
        {"12/", true, 12},
        {"12+", true, 12},
        {"12-", true, 12},
        {"1.5E", true, 1.5},
        {"2^", true, 1},
        {"3.", true, 3},
        {"-", true, 0},
        {"1+3/8", true, 1.375},
        {"x", true, 0},
        {"pi", true, 3.141592653589793},
        {"e", false, 0},
        {"12*(", false, 0},
        {"2+3*", true, 5},
        {"2^-", true, 1},
    };
    TParser parser;
    for (const TCase& c : cases) {
        long double value = -1;
        const std::string completed = CompleteInput(c.Typed, false, ".");
        EXPECT_EQ(EvaluateInput(parser, completed, value), c.Succeeds) << c.Typed;
        if (c.Succeeds) {
            EXPECT_EQ(value, c.Value) << c.Typed;
        }
    }
}

TEST(InputTest, EvaluateInputWidensTheDoubleResult) {
    TParser parser;
    long double value = 0;
    ASSERT_TRUE(EvaluateInput(parser, "0.1", value));
    EXPECT_EQ(value, static_cast<long double>(0.1));
    EXPECT_NE(value, 0.1L);  // the evaluator works in double precision
}

TEST(InputTest, EvaluateInputLeavesTheValueAloneOnFailure) {
    TParser parser;
    long double value = 42;
    EXPECT_FALSE(EvaluateInput(parser, "1/0", value));
    EXPECT_FALSE(EvaluateInput(parser, "", value));
    EXPECT_EQ(value, 42);
}

TEST(InputTest, DecimalCharOfTheParser) {
    TParser parser(",");
    long double value = 0;
    ASSERT_TRUE(EvaluateInput(parser, CompleteInput("1,", false, ","), value));
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(EvaluateInput(parser, "1,5", value));
    EXPECT_EQ(value, 1.5);
    EXPECT_FALSE(EvaluateInput(parser, "1.5", value));
}

}  // namespace
}  // namespace quantora
