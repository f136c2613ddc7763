// SPDX-License-Identifier: GPL-3.0-or-later
// The hashed lookup finds exactly what the registry's own search finds, for every built-in
// category and unit in any letter case, and nothing for names the registry does not know.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/Catalogue.h"
#include "cli/NameLookup.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "settings/Config.h"

namespace quantora::cli {
namespace {

std::string AsciiLower(std::string text) {
    for (char& c : text) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

class NameLookup : public ::testing::Test {
  protected:
    void SetUp() override { BuildCatalogue(categories_); }
    TCategories categories_;
    TNameLookup lookup_{categories_};
};

TEST_F(NameLookup, FindsWhatTheRegistryFindsInAnyCase) {
    for (int c = 1; c <= categories_.Count(); ++c) {
        const TUnits& units = categories_.Item(c);
        for (const std::string& name :
             {units.Name, AsciiUpper(units.Name), AsciiLower(units.Name)}) {
            ASSERT_EQ(lookup_.Category(name), categories_.FindCategory(name)) << name;
            ASSERT_EQ(lookup_.Category(name), c) << name;
        }
        for (int u = 1; u <= units.Count(); ++u) {
            const std::string& unit = units.Unit(u).Name;
            for (const std::string& name : {unit, AsciiUpper(unit), AsciiLower(unit)}) {
                ASSERT_EQ(lookup_.Unit(c, name), units.FindUnit(name))
                    << units.Name << ": " << name;
                ASSERT_EQ(lookup_.Unit(c, name), u) << units.Name << ": " << name;
            }
        }
    }
}

// A name asked for again, as batch lines ask, is found again, and only in its own category.
TEST_F(NameLookup, TheSameTextInAnotherCategoryIsLookedUpAgain) {
    const int length = lookup_.Category("Length");
    const int area = lookup_.Category("Area");
    const int temperature = lookup_.Category("Temperature");
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(lookup_.Unit(length, "meter"), categories_.Item(length).FindUnit("meter"));
        EXPECT_EQ(lookup_.Unit(area, "meter"), -1);
        EXPECT_EQ(lookup_.Unit(temperature, "Celsius"),
                  categories_.Item(temperature).FindUnit("Celsius"));
        EXPECT_EQ(lookup_.Category("Area"), area);
        EXPECT_EQ(lookup_.Category("Lenght"), -1);
    }
}

TEST_F(NameLookup, FindsNothingTheRegistryDoesNotKnow) {
    const int length = lookup_.Category("Length");
    const int temperature = lookup_.Category("temperature");
    ASSERT_GT(length, 0);
    ASSERT_GT(temperature, 0);
    struct TCase {
        int Category;
        std::string Name;
    };
    // Near misses: a letter short or over, a trailing blank, an accent where a letter was, a
    // unit of another category, and categories that do not exist.
    for (const TCase& item : std::initializer_list<TCase>{{length, ""},
                                                          {length, "meters"},
                                                          {length, "mete"},
                                                          {length, "Celsius"},
                                                          {temperature, "CELSIUS "},
                                                          {temperature, "celsiu\xC3\xA9"},
                                                          {0, "meter"},
                                                          {categories_.Count() + 1, "meter"}}) {
        EXPECT_EQ(lookup_.Unit(item.Category, item.Name), -1) << item.Name;
        if (item.Category >= 1 && item.Category <= categories_.Count()) {
            EXPECT_EQ(categories_.Item(item.Category).FindUnit(item.Name), -1) << item.Name;
        }
    }
    for (const char* name : {"", "Lengt", "Lengths", "Length ", "Radiation-Activity"}) {
        EXPECT_EQ(lookup_.Category(name), -1) << name;
        EXPECT_EQ(categories_.FindCategory(name), -1) << name;
    }
}

}  // namespace
}  // namespace quantora::cli
