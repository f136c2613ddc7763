// SPDX-License-Identifier: GPL-3.0-or-later
// The name rules: cutting by characters, folding only a to z, ordering by folded bytes.
#include <gtest/gtest.h>

#include <string>

#include "registry/Names.h"

namespace quantora {
namespace {

TEST(Names, CutCountsCharactersAndNeverSplitsOne) {
    const struct {
        std::string Text;
        std::size_t Max;
        std::string Cut;
    } cases[] = {
        {"meter", 50, "meter"},
        {"meter", 3, "met"},
        {"m²²", 2, "m²"},
        {"µCi", 1, "µ"},
        {"a\xF0\x9F\x93\x8F"
         "b",
         2, "a\xF0\x9F\x93\x8F"},  // a four-byte character
        {"", 5, ""},
        {"abc", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CutToCharacters(c.Text, c.Max), c.Cut) << c.Text << " / " << c.Max;
    }
    EXPECT_EQ(CharacterCount("Réaumur"), 7U);
    EXPECT_EQ(CharacterCount("floppy disk (3.5\", HD)"), 22U);
    EXPECT_EQ(CharacterCount(CutToCharacters(std::string(30, 'x') + std::string(30, 'y'))), 50U);
}

TEST(Names, TrimEndsRemovesOnlyTheBlanksItIsGiven) {
    const auto spaceOnly = [](char c) { return c == ' '; };
    const struct {
        std::string Text;
        bool SpaceOnly;
        std::string Trimmed;
    } cases[] = {
        {" \t meter\r\n", false, "meter"},
        {"\x01km h\x1F", false, "km h"},
        {" \t meter ", true, "\t meter"},
        {"  ", false, ""},
        {"", true, ""},
        {"\xC2\xA0m\xC2\xA0", false, "\xC2\xA0m\xC2\xA0"},  // a no-break space is no blank here
        {"\x7F", false, "\x7F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.SpaceOnly ? TrimEnds(c.Text, spaceOnly) : TrimEnds(c.Text), c.Trimmed)
            << c.Text;
    }
}

TEST(Names, FoldingTouchesOnlyAsciiLetters) {
    EXPECT_EQ(AsciiUpper("kilogram force-meter ²°µé"), "KILOGRAM FORCE-METER ²°µé");
    EXPECT_TRUE(SameName("Length", "LENGTH"));
    EXPECT_FALSE(SameName("Réaumur", "RÉAUMUR"));
    EXPECT_TRUE(SameName("Réaumur", "RéAUMUR"));
    EXPECT_FALSE(SameName("meter", "meters"));
}

TEST(Names, OrderComparesFoldedBytes) {
    EXPECT_TRUE(NameLess("acre", "Meter"));
    EXPECT_FALSE(NameLess("Meter", "meter"));
    EXPECT_FALSE(NameLess("meter", "Meter"));
    EXPECT_TRUE(NameLess("meter", "meter²"));
    EXPECT_TRUE(NameLess("Zone", "_x"));  // '_' sorts after the folded letters
    EXPECT_TRUE(NameLess("zone", "µm"));  // bytes above 127 sort after ASCII
    EXPECT_EQ(Quoted("a\"b"), "\"a\"b\"");
}

}  // namespace
}  // namespace quantora
