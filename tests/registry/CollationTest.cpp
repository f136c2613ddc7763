// The alphabetical order of names under the user's collation, ignoring case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "registry/Collation.h"

namespace quantora {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> names, const std::string& locale) {
    const TNameCollation collation(locale);
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return collation.Less(a, b);
    });
    return names;
}

const std::vector<std::string> Words{"Zucker",
                                     "\xC3\x96l",
                                     "Apfel",
                                     "\xC3\x84rger",
                                     "\xC3\x89"
                                     "b\xC3\xA8ne",
                                     "Eimer",
                                     "\xC3\x85ngstr\xC3\xB6m"};

TEST(Collation, AccentedLettersSortWithTheirLanguage) {
    // German and a locale of no language: an accented letter sorts as its base letter.
    const std::vector<std::string> german{"\xC3\x85ngstr\xC3\xB6m",
                                          "Apfel",
                                          "\xC3\x84rger",
                                          "\xC3\x89"
                                          "b\xC3\xA8ne",
                                          "Eimer",
                                          "\xC3\x96l",
                                          "Zucker"};
    for (const char* locale : {"de_DE.UTF-8", "C", "", "en_US.UTF-8@euro"}) {
        EXPECT_EQ(Sorted(Words, locale), german) << locale;
    }
    // Swedish: Å, Ä and Ö are letters of their own after Z.
    EXPECT_EQ(Sorted(Words, "sv_SE.UTF-8"),
              (std::vector<std::string>{"Apfel",
                                        "\xC3\x89"
                                        "b\xC3\xA8ne",
                                        "Eimer", "Zucker", "\xC3\x85ngstr\xC3\xB6m", "\xC3\x84rger",
                                        "\xC3\x96l"}));
}

TEST(Collation, CaseIsIgnoredAndAsciiKeepsItsCodeOrder) {
    const TNameCollation collation("de_DE.UTF-8");
    EXPECT_FALSE(collation.Less("meter", "METER"));
    EXPECT_FALSE(collation.Less("METER", "meter"));
    EXPECT_TRUE(collation.Less("acre", "Meter"));
    EXPECT_TRUE(collation.Less("meter", "meter2"));
    // The folded code order: blank, punctuation, digits, ":" to "@", letters, "[" to "`", "{" on.
    const std::vector<std::string> ascii{"a b", "a!b", "a(b", "a-b", "a/b", "a0b", "a9b", "a:b",
                                         "a@b", "aab", "aZb", "a[b", "a_b", "a`b", "a{b", "a~b"};
    for (std::size_t i = 0; i + 1 < ascii.size(); ++i) {
        EXPECT_TRUE(collation.Less(ascii[i], ascii[i + 1])) << ascii[i] << " " << ascii[i + 1];
        EXPECT_FALSE(collation.Less(ascii[i + 1], ascii[i])) << ascii[i] << " " << ascii[i + 1];
    }
    EXPECT_TRUE(collation.Less("Heating", "Heat_Old"));
    EXPECT_TRUE(collation.Less("HEATING", "heat_old"));
}

TEST(Collation, SortKeysCompareAsTheNamesDo) {
    std::vector<std::string> names = Words;
    names.insert(names.end(), {"meter", "METER", "meter/second", "meter second", "m\xC2\xB2",
                               "Heat_Old", "Heating", "x{y", "x9", "x:y", ""});
    for (const char* locale : {"C", "sv_SE"}) {
        const TNameCollation collation(locale);
        for (const std::string& a : names) {
            for (const std::string& b : names) {
                EXPECT_EQ(collation.Less(a, b), collation.Key(a) < collation.Key(b))
                    << locale << ": " << a << " / " << b;
            }
        }
    }
}

TEST(Collation, TheLocaleComesFromTheEnvironmentInItsUsualOrder) {
    const auto with = [](const char* all, const char* collate, const char* lang) {
        for (const auto& [name, value] :
             {std::pair{"LC_ALL", all}, {"LC_COLLATE", collate}, {"LANG", lang}}) {
            if (value == nullptr) {
                unsetenv(name);
            } else {
                setenv(name, value, 1);
            }
        }
        return CollationLocaleFromEnvironment();
    };
    EXPECT_EQ(with("sv_SE", "de_DE", "fr_FR"), "sv_SE");
    EXPECT_EQ(with("", "de_DE", "fr_FR"), "de_DE");
    EXPECT_EQ(with(nullptr, nullptr, "fr_FR"), "fr_FR");
    EXPECT_EQ(with(nullptr, nullptr, nullptr), "");
}

}  // namespace
}  // namespace quantora
