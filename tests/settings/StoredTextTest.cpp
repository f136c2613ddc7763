// SPDX-License-Identifier: GPL-3.0-or-later
// Storable names and the text form of stored factors.
#include <gtest/gtest.h>

#include "settings/SettingsFile.h"

namespace quantora {
namespace {

TEST(CheckStorableName, AcceptsOrdinaryNamesOfBothKinds) {
    for (const char* name : {"Length", "Foo", "inch [US survey]", "Größe", "a=b", "x]"}) {
        EXPECT_FALSE(CheckStorableName(name, false)) << name;
    }
    for (const char* name : {"Length", "My Money", "Größe", "a=b", "Quantora 2", "tb_Toolbars"}) {
        EXPECT_FALSE(CheckStorableName(name, true)) << name;
    }
}

TEST(CheckStorableName, RefusesWhatTheFileCannotCarry) {
    struct Case {
        std::string name;
        bool isCategory;
        std::string expectedPart;
    };
    const Case cases[] = {
        {"", false, "empty"},
        {"two\nlines", false, "control"},
        {"tab\there", true, "control"},
        {std::string("nul\0x", 5), false, "control"},
        {"cr\r", true, "control"},
        {" leading", false, "blank"},
        {"trailing ", true, "blank"},
        {"a]b", true, "\"]\""},
        {"[Length", true, "\"[\""},
        {"=x", true, "\"=\""},
        {"Quantora", true, "reserved"},
        {"quantora", true, "reserved"},
        {"INDEXTABS", true, "reserved"},
        {"CustomCategories", true, "reserved"},
        {"TB_TOOLBAR", true, "reserved"},
    };
    for (const Case& c : cases) {
        const auto message = CheckStorableName(c.name, c.isCategory);
        ASSERT_TRUE(message) << c.name;
        EXPECT_NE(message->find(c.expectedPart), std::string::npos) << *message;
        EXPECT_NE(message->find(c.isCategory ? "category" : "unit"), std::string::npos) << *message;
    }
}

TEST(ParseFactor, ReadsNumbersWithTheGivenSeparator) {
    struct Case {
        const char* text;
        const char* decimalChar;
        long double expected;
    };
    const Case cases[] = {
        {"0.3048", ".", 0.3048L},
        {"0,3048", ",", 0.3048L},
        {"  12 ", ".", 12.0L},
        {"-2.5", ".", -2.5L},
        {"+7", ".", 7.0L},
        {"1E-5", ".", 1e-5L},
        {"3.5e+20", ".", 3.5e20L},
        {".5", ".", 0.5L},
        {"5.", ".", 5.0L},
        {"1\xD9\xAB"
         "25",
         "\xD9\xAB", 1.25L},  // a separator of more than one byte
        {"0.333333333333333", ".", 0.333333333333333L},
    };
    for (const Case& c : cases) {
        const auto value = ParseFactor(c.text, c.decimalChar);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, c.expected) << c.text;
    }
}

TEST(ParseFactor, RefusesWhatIsNotANumber) {
    for (const char* text : {"", " ", "abc", "0.3048", "1,2,3", "1e", "1e+", "--1", "1 2", "0x10",
                             "inf", "nan", "1E99999", ",", "1,5x"}) {
        EXPECT_FALSE(ParseFactor(text, ",")) << text;
    }
}

TEST(ParseFactor, ReadsOnlyTheFirst255Characters) {
    const std::string digits(255, '1');
    EXPECT_TRUE(ParseFactor(digits, "."));
    EXPECT_TRUE(ParseFactor(digits + "x", "."));  // the "x" lies beyond the part read
    EXPECT_FALSE(ParseFactor(std::string(254, '1') + "x", "."));
}

TEST(ReplaceChars, ReplacesEveryOccurrenceOfOneCharacter) {
    EXPECT_EQ(ReplaceChars("0,3048", ",", "."), "0.3048");
    EXPECT_EQ(ReplaceChars("1,2,3", ",", "\xD9\xAB"),
              "1\xD9\xAB"
              "2\xD9\xAB"
              "3");
    EXPECT_EQ(ReplaceChars("1\xD9\xAB"
                           "5",
                           "\xD9\xAB", "."),
              "1.5");
    EXPECT_EQ(ReplaceChars("abc", "x", "y"), "abc");
    EXPECT_EQ(ReplaceChars("a,b", "", "."), "a,b");      // empty: matches nothing
    EXPECT_EQ(ReplaceChars("a,,b", ",,", "."), "a,,b");  // two characters: matches nothing
    EXPECT_EQ(ReplaceChars("", ",", "."), "");
}

}  // namespace
}  // namespace quantora
