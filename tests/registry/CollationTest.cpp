// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabetical order of names under the user's collation, ignoring case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "registry/Collation.h"
#include "registry/Names.h"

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
                               "Heat_Old", "Heating", "x{y", "x9", "x:y", "", "Chain", "hour"});
    const std::vector<std::string> ascii(names.begin() + static_cast<long>(Words.size()),
                                         names.end());
    // Names outside ASCII that begin alike: a combining diaeresis makes the Swedish "ö" of "o",
    // a soft hyphen weighs nothing.
    names.insert(names.end(), {"meter\xC2\xB2", "Meter\xC2\xB3", "\xC2\xB5m", "mm", "az",
                               "ao\xCC\x88", "ao\xCC\x88z", "ab", "a\xC2\xAD",
                               "a\xC2\xAD"
                               "b",
                               "e\xCC\x81"
                               "x",
                               "ex", "ey\xC3\xA9", "Ey"});
    // Signs of unit names next to letters, and the Catalan "l·l", one letter there.
    names.insert(names.end(), {"meter", "meter2", "mile\xC2\xB2", "millimeter\xC2\xB2",
                               "\xC2\xB0"
                               "C",
                               "\xC2\xB0"
                               "F",
                               "C\xC2\xB0",
                               "c\xC2\xB3"
                               "a",
                               "c\xC2\xB2"
                               "b",
                               "l\xC2\xB7l", "ll", "lm",
                               "l\xC2\xB7"
                               "a"});
    // Accented Latin letters, which weigh as their base letters first where the language has no
    // rules of its own for them ("R\xC3\xA9" "aumur" among the temperatures), and letters and
    // signs that do not.
    names.insert(names.end(), {"R\xC3\xA9"
                               "aumur",
                               "Rankine",
                               "Celsius",
                               "Reaumur",
                               "r\xC3\xA9"
                               "aumur",
                               "R\xC3\xA8"
                               "aumur",
                               "Rz",
                               "R\xC3\xA9\xCC\x81",
                               "\xC3\x85ngstr\xC3\xB6m",
                               "Angstrom",
                               "Anz",
                               "\xC3\xB1u",
                               "nu",
                               "nz",
                               "\xC3\x91",
                               "o",
                               "\xC3\xBF",
                               "y",
                               "z",
                               "\xC3\x9F",
                               "ss",
                               "st",
                               "\xC3\xA6",
                               "af",
                               "\xC3\xB8re",
                               "ore",
                               "\xC2\xB0"
                               "API",
                               "specific gravity",
                               "\xC3\xA9\xC3\xA9",
                               "\xC3\xA9"
                               "f",
                               "ed"});
    // The signs of unit names first, among the blank, punctuation, digits and letters.
    for (const char* sign : {"\xC2\xB0", "\xC2\xB2", "\xC2\xB3", " ", "!", "/", "1", "2", "3", "4",
                             ":", "@", "A", "[", "{", "~"}) {
        names.push_back(std::string(sign) + "x");
    }
    // Every Latin-1 letter and sign from U+00C0 on, before "m", among the letters before "a" and
    // "z".
    for (int code = 0x80; code <= 0xBF; ++code) {
        names.push_back(std::string("\xC3") + static_cast<char>(code) + "m");
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        names.push_back(std::string{letter, 'a'});
        names.push_back(std::string{letter, 'z'});
    }
    for (const char* locale : {"C", "en_US.UTF-8", "de_DE.UTF-8", "fr_FR", "es_ES", "sv_SE",
                               "is_IS", "pl_PL", "cs_CZ", "ca_ES", "da_DK"}) {
        const TNameCollation collation(locale);
        // With names outside ASCII among them, and plain ASCII alone.
        const std::vector<std::string>* lists[] = {&names, &ascii};
        for (const std::vector<std::string>* list : lists) {
            const std::vector<std::string> keys = collation.Keys(*list);
            for (std::size_t i = 0; i < list->size(); ++i) {
                for (std::size_t j = 0; j < list->size(); ++j) {
                    EXPECT_EQ(collation.Less((*list)[i], (*list)[j]), keys[i] < keys[j])
                        << locale << ": " << (*list)[i] << " / " << (*list)[j];
                }
            }
        }
    }
}

// Every name of one or two printable ASCII characters, and three-letter names of the letters that
// languages pair into one ("ch", "aa", "dz", "lj", "cs") or move ("i", "y", "z", "v", "w").
std::vector<std::string> AsciiCorpus() {
    std::vector<std::string> corpus;
    for (char a = ' '; a <= '~'; ++a) {
        corpus.push_back({a});
        for (char b = ' '; b <= '~'; ++b) {
            corpus.push_back({a, b});
        }
    }
    const std::string letters = "acdhijlnsvwyzACDHIJLNSVWYZ";
    for (const char a : letters) {
        for (const char b : letters) {
            for (const char c : letters) {
                corpus.push_back({a, b, c});
            }
        }
    }
    return corpus;
}

// The number of places where the collator's order of `corpus` differs from the ASCII order.
int CollatorDifferences(const std::string& locale, const std::vector<std::string>& corpus) {
    const TNameCollation collation(locale);
    // A name outside ASCII among them makes every key the collator's own.
    std::vector<std::string> names = corpus;
    names.push_back("\xC3\xA9");
    const std::vector<std::string> keys = collation.Keys(names);
    std::vector<std::size_t> order(corpus.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    int differences = 0;
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        const std::size_t a = order[k];
        const std::size_t b = order[k + 1];
        const std::string& first = corpus[a];
        const std::string& second = corpus[b];
        if ((keys[a] < keys[b]) != (AsciiUpper(first) < AsciiUpper(second)) ||
            AsciiUpper(second) < AsciiUpper(first)) {
            ++differences;
        }
    }
    return differences;
}

TEST(Collation, PlainAsciiNeedsNoCollatorWhereTheLanguageKeepsItsOrder) {
    const std::vector<std::string> corpus = AsciiCorpus();
    const std::pair<const char*, bool> locales[] = {{"", true},
                                                    {"C", true},
                                                    {"POSIX", true},
                                                    {"en_US.UTF-8", true},
                                                    {"en_GB", true},
                                                    {"de_DE.UTF-8", true},
                                                    {"de_CH", true},
                                                    {"fr_FR", true},
                                                    {"fr_CA", true},
                                                    {"es_ES", true},
                                                    {"es_MX", true},
                                                    {"it_IT", true},
                                                    {"nl_NL", true},
                                                    {"pt_BR", true},
                                                    {"ca_ES", true},
                                                    {"gl_ES", true},
                                                    {"eu_ES", true},
                                                    {"ga_IE", true},
                                                    {"id_ID", true},
                                                    {"ms_MY", true},
                                                    {"sw_KE", true},
                                                    {"af_ZA", true},
                                                    {"pl_PL", true},
                                                    {"fi_FI", true},
                                                    {"sv_SE.UTF-8", true},
                                                    {"sl_SI", true},
                                                    {"ro_RO", true},
                                                    {"is_IS", true},
                                                    {"ru_RU", true},
                                                    {"el_GR", true},
                                                    {"ja_JP", true},
                                                    {"zh_CN", true},
                                                    {"da_DK", false},
                                                    {"nb_NO", false},
                                                    {"cs_CZ", false},
                                                    {"sk_SK", false},
                                                    {"hu_HU", false},
                                                    {"tr_TR", false},
                                                    {"lt_LT", false},
                                                    {"lv_LV", false},
                                                    {"et_EE", false},
                                                    {"hr_HR", false},
                                                    {"cy_GB", false}};
    for (const auto& [locale, keepsOrder] : locales) {
        EXPECT_EQ(AsciiKeepsCodeOrder(locale), keepsOrder) << locale;
        // The collator agrees exactly where it is left out, and differs where it is not.
        EXPECT_EQ(CollatorDifferences(locale, corpus) == 0, keepsOrder) << locale;
    }
}

TEST(Collation, PlainAsciiFollowsTheLanguageWhereItHasRulesOfItsOwn) {
    // Czech: "ch" is a letter after "h"; Danish: "aa" is "å", after "z".
    EXPECT_TRUE(TNameCollation("cs_CZ.UTF-8").Less("Hour", "Chain"));
    EXPECT_TRUE(TNameCollation("de_DE.UTF-8").Less("Chain", "Hour"));
    EXPECT_TRUE(TNameCollation("da_DK").Less("Zoll", "Aam"));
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
