// SPDX-License-Identifier: GPL-3.0-or-later
// Plurals and the slash said as "per", made by rule from names and symbols.
#include <gtest/gtest.h>

#include "registry/Inflections.h"

namespace quantora {
namespace {

TEST(Inflections, PluralOfAWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"gallon", "gallons"},
        {"inch", "inches"},
        {"century", "centuries"},
        {"day", "days"},
        {"foot", "feet"},
        {"millennium", "millennia"},
        {"meter²", "meters²"},
        {"foot³", "feet³"},
        {"BTU", "BTUs"},
        {"Kelvin", "Kelvins"},
        {"lux", ""},
        {"siemens", ""},
        {"hertz", ""},
        {"100", ""},
        {"°F", ""},
        {"", ""},
        {"pferdestärke", ""},
        {"²", ""},
    };
    for (const auto& [word, plural] : cases) {
        EXPECT_EQ(PluralOfWord(word), plural) << word;
    }
}

TEST(Inflections, FormsOfAName) {
    using TForms = std::vector<std::string>;
    const std::pair<const char*, TForms> cases[] = {
        {"gallon", {"gallons"}},
        {"gallon (UK)", {"gallons (UK)"}},
        {"light year", {"light years"}},
        {"foot-pound", {"foot-pounds"}},
        {"pound force", {"pounds force"}},
        {"ton (long) force", {"tons (long) force"}},
        {"inch water (60°F)", {"inches water (60°F)"}},
        {"kilogram force-meter", {"kilogram force-meters"}},
        {"kilometer/hour", {"kilometers/hour", "kilometer per hour", "kilometers per hour"}},
        {"gallon (UK)/minute",
         {"gallons (UK)/minute", "gallon (UK) per minute", "gallons (UK) per minute"}},
        {"BTU/hour (international table)",
         {"BTUs/hour (international table)", "BTU per hour (international table)",
          "BTUs per hour (international table)"}},
        {"miles/gallon", {"miles per gallon"}},
        {"foot³", {"feet³", "cubic foot", "cubic feet"}},
        {"foot³/minute",
         {"feet³/minute", "foot³ per minute", "feet³ per minute", "cubic foot per minute",
          "cubic feet per minute"}},
        {"gram/centimeter³",
         {"grams/centimeter³", "gram per centimeter³", "gram per cubic centimeter",
          "grams per centimeter³", "grams per cubic centimeter"}},
        {"meter/second²",
         {"meters/second²", "meter per second²", "meter per square second", "meters per second²",
          "meters per square second"}},
        {"specific gravity (60°F/60°F)", {"specific gravities (60°F/60°F)"}},
        {"length/length/Kelvin", {}},
        {"lux", {}},
        {"base-", {}},
        {"", {}},
    };
    for (const auto& [name, forms] : cases) {
        EXPECT_EQ(NameInflections(name), forms) << name;
    }
}

TEST(Inflections, OnlySymbolsThatAreWordsHavePlurals) {
    using TForms = std::vector<std::string>;
    const std::pair<const char*, TForms> cases[] = {
        {"min", {"mins"}},
        {"fluid ounce", {"fluid ounces"}},
        {"US gallon", {"US gallons"}},
        {"pound-force", {"pounds-force"}},
        {"kcal", {"kcals"}},
        {"inch of mercury", {"inches of mercury"}},
        {"kilometers per hour", {}},
        {"mile per hour", {"miles per hour"}},
        {"m", {}},
        {"ms", {}},
        {"Mb", {}},
        {"kWh", {}},
        {"km/h", {}},
        {"fl oz", {}},
        {"BTU", {}},
    };
    for (const auto& [symbol, forms] : cases) {
        EXPECT_EQ(SymbolInflections(symbol), forms) << symbol;
    }
}

}  // namespace
}  // namespace quantora
