// SPDX-License-Identifier: GPL-3.0-or-later
// The core's start-up: the catalogue, the defaults, a settings file, then the preferences applied
// to the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "registry/Names.h"
#include "settings/Session.h"

namespace quantora {
namespace {

// Checks the order NameLess gives, the order sorted units must follow.
bool InOrder(const std::vector<std::string>& names) {
    return std::is_sorted(names.begin(), names.end(), NameLess);
}

// A session that is built but not loaded holds all 39 built-in categories and the default config.
// No ordering is in effect until ApplyPreferences runs.
TEST(Session, StartsWithTheWholeCatalogueAndTheDefaults) {
    const TSession session;
    TQXConfig defaults;
    InitConfig(defaults);
    EXPECT_EQ(session.Config, defaults);
    EXPECT_EQ(session.Categories.Count(), 39);
    EXPECT_EQ(session.Categories.Tabs.Texts(), session.Categories.Names);
    // Nothing is in alphabetical order before the preferences are applied.
    EXPECT_FALSE(session.Categories.UnitsSorted);
    EXPECT_FALSE(session.Categories.InsertOrder.SortUnits);
    EXPECT_FALSE(session.Categories.InsertOrder.SortCategories);
    EXPECT_EQ(session.Fonts.DefaultFont1.Name, "Verdana");
}

TEST(Session, BuildsANamedBuiltInCategoryAlone) {
    // The category name matches in any letter case, and the single category sits at Item(1). An
    // empty, plural or unknown name builds the whole catalogue.
    const TSession one(TSessionOptions{"temperature"});
    ASSERT_EQ(one.Categories.Count(), 1);
    EXPECT_EQ(one.Categories.Item(1).Name, "Temperature");
    // A name that is no built-in category builds them all.
    for (const char* name : {"", "Temperatures", "My Own"}) {
        EXPECT_EQ(TSession(TSessionOptions{name}).Categories.Count(), 39) << name;
    }
}

// ApplyPreferences sorts the existing units and sets the insertion order. A unit added later lands
// in its sorted place, and a new category stays off tab 0 because SortCategories is off.
TEST(Session, AppliedPreferencesOrderTheUnitsAndEveryAddition) {
    TSession session;
    TUnits& length = session.Categories.Item(session.Categories.FindCategory("Length"));
    std::vector<std::string> catalogueOrder = length.UnitNames;
    session.ApplyPreferences();
    EXPECT_TRUE(session.Categories.UnitsSorted);
    EXPECT_TRUE(InOrder(length.UnitNames));
    length.AddUnit("aaa my unit", "", 2);
    EXPECT_EQ(length.UnitNames.front(), "aaa my unit");
    session.Categories.AddCategory("Aardvarks");
    EXPECT_NE(session.Categories.Tabs.Text(0), "Aardvarks");

    // Turning SortUnits off restores the catalogue order, with the added unit last. Turning
    // SortCategories on puts "Aa first" at tab 0.
    session.Config.SortUnits = false;
    session.Config.SortCategories = true;
    session.ApplyPreferences();
    EXPECT_FALSE(session.Categories.UnitsSorted);
    catalogueOrder.push_back("aaa my unit");
    EXPECT_EQ(length.UnitNames, catalogueOrder);
    session.Categories.AddCategory("Aa first");
    EXPECT_EQ(session.Categories.Tabs.Text(0), "Aa first");
}

// The file lists "zz last" before "aa first", and both come out in NameLess order.
TEST(Session, ReadsTheSettingsFileBeforeAdditionsAreSorted) {
    TSession session;
    TIniFile ini;
    ini.Parse(
        "[Quantora]\nIniVersion=2\nSortUnits=1\nPrecision=7\n"
        "[Length]\nCustomCount=2\nCustom001Name=zz last\nCustom001Data=2\n"
        "Custom002Name=aa first\nCustom002Data=3\n");
    // Only the effect on the session is checked; the returned value is not used.
    static_cast<void>(session.ReadSettings(ini, TScreenSize{1000, 800}, "."));
    EXPECT_EQ(session.Config.Precision, 7);
    const TUnits& length = session.Categories.Item(session.Categories.FindCategory("Length"));
    EXPECT_TRUE(InOrder(length.UnitNames));
    EXPECT_GE(length.FindUnit("zz last"), 1);
    EXPECT_EQ(length.UnitNames.front(), "aa first");
    // Reading sorts what it adds, but InsertOrder is set only by ApplyPreferences.
    EXPECT_FALSE(session.Categories.InsertOrder.SortUnits);
    session.ApplyPreferences();
    EXPECT_TRUE(session.Categories.InsertOrder.SortUnits);
}

}  // namespace
}  // namespace quantora
