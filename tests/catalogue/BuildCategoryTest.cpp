// SPDX-License-Identifier: GPL-3.0-or-later
// A built-in category built alone is the same category the whole catalogue holds.
#include <gtest/gtest.h>

#include "catalogue/Catalogue.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "settings/Config.h"

namespace quantora {
namespace {

TEST(BuildCategory, BuildsEachBuiltInCategoryAloneAsTheCatalogueDoes) {
    TCategories catalogue;
    BuildCatalogue(catalogue);
    for (int c = 1; c <= catalogue.Count(); ++c) {
        const TUnits& whole = catalogue.Item(c);
        TCategories alone;
        ASSERT_TRUE(BuildCategory(alone, AsciiUpper(whole.Name))) << whole.Name;
        ASSERT_EQ(alone.Count(), 1) << whole.Name;
        const TUnits& built = alone.Item(1);
        EXPECT_EQ(built.Name, whole.Name);
        EXPECT_EQ(built.Coded, whole.Coded) << whole.Name;
        EXPECT_EQ(built.Converter, whole.Converter) << whole.Name;
        ASSERT_EQ(built.Count(), whole.Count()) << whole.Name;
        for (int u = 1; u <= whole.Count(); ++u) {
            EXPECT_EQ(built.Unit(u).Name, whole.Unit(u).Name);
            EXPECT_EQ(built.Unit(u).Abbreviation, whole.Unit(u).Abbreviation);
            EXPECT_EQ(built.Unit(u).Factor, whole.Unit(u).Factor) << built.Unit(u).Name;
        }
        // The categories that convert in their own way say so alone too.
        EXPECT_EQ(built.Traits, whole.Traits) << whole.Name;
    }
}

TEST(BuildCategory, BuildsNothingForAnUnknownName) {
    TCategories categories;
    for (const char* name : {"", "Lengths", "Volume -Dry", "Radiation"}) {
        EXPECT_FALSE(BuildCategory(categories, name)) << name;
    }
    EXPECT_EQ(categories.Count(), 0);
}

}  // namespace
}  // namespace quantora
