// SPDX-License-Identifier: GPL-3.0-or-later
// Random and hostile input: the evaluator gives a finite value or fails, and never crashes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Parser.h"

namespace quantora {
namespace {

class ParserFuzzTest : public ::testing::Test {
  protected:
    std::size_t Below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
    }

    // Evaluates under both decimal characters; a value must be finite.
    void Check(const std::string& text) {
        for (TParser* parser : {&point_, &comma_}) {
            const std::optional<double> value = parser->Evaluate(text);
            if (value && !std::isfinite(*value)) {
                ADD_FAILURE() << "non-finite value for \"" << text << '"';
            }
        }
    }

    std::string RandomBytes(std::size_t length) {
        std::string text(length, '\0');
        for (char& c : text) {
            c = static_cast<char>(Below(256));
        }
        return text;
    }

    // A string of the language's pieces, mostly near-valid expressions.
    std::string RandomTokens(std::size_t count, bool withRandom) {
        static const std::vector<std::string> kTokens = {"0",
                                                         "1",
                                                         "2",
                                                         "7",
                                                         "10",
                                                         "1.5",
                                                         "0,5",
                                                         ".5",
                                                         "1E5",
                                                         "1e-3",
                                                         "E",
                                                         "e",
                                                         "E+",
                                                         "1E",
                                                         "9E99",
                                                         "1E308",
                                                         "+",
                                                         "-",
                                                         "*",
                                                         "/",
                                                         "^",
                                                         "(",
                                                         ")",
                                                         "(",
                                                         ")",
                                                         "DIV",
                                                         "MOD",
                                                         "mod",
                                                         "PI",
                                                         "X",
                                                         "Y",
                                                         "A",
                                                         "T",
                                                         "SIN(",
                                                         "COS(",
                                                         "TAN(",
                                                         "ARCTAN(",
                                                         "SINH(",
                                                         "COSH(",
                                                         "EXP(",
                                                         "LN(",
                                                         "SQRT(",
                                                         "ABS(",
                                                         "HEAV(",
                                                         "SIGN(",
                                                         "ZERO(",
                                                         "PH(",
                                                         "MAX(",
                                                         "MIN(",
                                                         ",",
                                                         ";",
                                                         " ",
                                                         "9223372036854775807",
                                                         "-9223372036854775808",
                                                         "Q"};
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += kTokens[Below(kTokens.size())];
        }
        if (withRandom && Below(20) == 0) {
            text += "*RND(" + text + ")";
        }
        return text;
    }

    std::mt19937_64 random_{20261215};
    TParser point_{"."};
    TParser comma_{","};
};

TEST_F(ParserFuzzTest, RandomBytes) {
    for (int i = 0; i < 60000; ++i) {
        Check(RandomBytes(Below(48)));
    }
    for (int i = 0; i < 200; ++i) {
        Check(RandomBytes(1024 + Below(64)));
    }
}

TEST_F(ParserFuzzTest, RandomTokens) {
    for (int i = 0; i < 150000; ++i) {
        Check(RandomTokens(1 + Below(12), true));
    }
    for (int i = 0; i < 500; ++i) {
        Check(RandomTokens(200 + Below(200), true));
    }
}

// Properties that hold for every text that evaluates: parentheses around it, blanks around it
// and lower case change nothing.
TEST_F(ParserFuzzTest, EquivalentSpellings) {
    TParser parser;
    int evaluated = 0;
    for (int i = 0; i < 40000; ++i) {
        const std::string text = RandomTokens(1 + Below(8), false);
        const std::optional<double> value = parser.Evaluate(text);
        std::string lower = text;
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        EXPECT_EQ(parser.Evaluate(lower), value) << text;
        EXPECT_EQ(parser.Evaluate("  " + text + "\t"), value) << text;
        if (value) {
            ++evaluated;
            const std::size_t first = text.find_first_not_of(' ');
            const std::string inner = text.substr(first, text.find_last_not_of(' ') + 1 - first);
            EXPECT_EQ(parser.Evaluate("(" + inner + ")"), value) << text;
        }
    }
    EXPECT_GT(evaluated, 1000);  // the generator reaches valid expressions
}

TEST_F(ParserFuzzTest, HostileShapes) {
    const std::vector<std::string> opens = {"(", "SIN(", "MAX(1,", "-(", "2^(", "ABS(-"};
    for (int i = 0; i < 300; ++i) {
        std::string text;
        const std::size_t depth = Below(2000);
        for (std::size_t d = 0; d < depth; ++d) {
            text += opens[Below(opens.size())];
        }
        text += "1";
        text += std::string(Below(2) == 0 ? depth : Below(depth + 1), ')');
        Check(text);
    }
    for (int i = 0; i < 300; ++i) {
        const std::size_t length = 1 + Below(1500);
        Check(std::string(length, static_cast<char>('0' + Below(10))) + "E" +
              std::string(Below(30), '9'));
        Check("0." + std::string(length, '0') + "1E-" + std::string(Below(30), '9'));
    }
    for (int i = 0; i < 300; ++i) {
        std::string exponents = "2";
        std::string marks = "1";
        for (std::size_t k = Below(500); k > 0; --k) {
            exponents += "^2";
            marks += "E1";
        }
        Check(exponents);
        Check(marks);
        Check("(" + std::to_string(Below(1000)) + ")^" + std::to_string(random_()));
        Check("1.0000001^" + std::to_string(Below(2147483648U)));
    }
}

}  // namespace
}  // namespace quantora
