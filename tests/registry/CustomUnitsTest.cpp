// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/CustomUnitSize.h"
#include "engine/Parser.h"
#include "registry/CustomUnits.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

// A category with a base unit, a built-in unit and custom units defined against them.
class CustomUnitsTest : public ::testing::Test {
  protected:
    CustomUnitsTest() {
        category = &categories.Item(categories.AddCategory("Length"));
        category->AddUnit("meter", "", 1);
        category->AddUnit("foot", "", 3.28083989501312L);
    }

    int AddCustom(const std::string& name, long double factor, const std::string& basedOn) {
        const int unit = category->AddUnit(name, "", factor);
        category->Unit(unit).BasedOn = basedOn;
        category->Unit(unit).Custom = true;
        return unit;
    }
    TCategories categories;
    TUnits* category = nullptr;
    TParser parser;
};

TEST(PickText, SingularOnlyForExactlyOne) {
    EXPECT_EQ(PickText(1, "unit.", "units."), "unit.");
    EXPECT_EQ(PickText(0, "unit.", "units."), "units.");
    EXPECT_EQ(PickText(2, "y is", "ies are"), "ies are");
    EXPECT_EQ(PickText(-1, "y is", "ies are"), "ies are");
}

TEST(CategoryStats, CountsWithWordEnding) {
    EXPECT_EQ(CategoryStatsText(0), "The selected category contains 0 units.");
    EXPECT_EQ(CategoryStatsText(1), "The selected category contains 1 unit.");
    EXPECT_EQ(CategoryStatsText(12), "The selected category contains 12 units.");
}

TEST_F(CustomUnitsTest, ThreeFeetShowAgainAsFootAndThree) {
    const auto factor = CustomFactor(category->Unit(2).Factor, 3);
    ASSERT_TRUE(factor);
    EXPECT_EQ(*factor, 3.28083989501312L / 3);
    const int yard = AddCustom("my yard", *factor, "foot");
    const TUnitRelation relation = GetUnitRelation(*category, yard, ".");
    EXPECT_EQ(relation.Position, 1);
    EXPECT_EQ(relation.Reference, "foot");
    EXPECT_EQ(relation.Value, "3");
    EXPECT_EQ(UnitStatsText(*category, yard, "."), "1 my yard = 3 foot");
}

TEST_F(CustomUnitsTest, RelationFallsBackToBaseUnitOrFirstUnits) {
    // Without a usable BasedOn the unit is shown against the base unit.
    const int custom = AddCustom("half meter", 2, "gone");
    EXPECT_EQ(UnitStatsText(*category, custom, "."), "1 half meter = 0.5 meter");
    // The base unit itself is shown against unit 2 when it is unit 1.
    EXPECT_EQ(UnitStatsText(*category, 1, "."), "1 meter = 3.28083989501312 foot");
    // A unit that is the base unit but not unit 1 is shown against unit 1.
    TUnits& other = categories.Item(categories.AddCategory("Other"));
    other.AddUnit("big", "", 0.5L);
    other.AddUnit("base", "", 1);
    const TUnitRelation relation = GetUnitRelation(other, 2, ".");
    EXPECT_EQ(relation.Position, 0);
    EXPECT_EQ(relation.Value, "0.5");
}

TEST_F(CustomUnitsTest, OnlyUnitIsTheBaseUnit) {
    TUnits& empty = categories.Item(categories.AddCategory("Mine"));
    empty.AddUnit("thing", "", 1);
    EXPECT_EQ(GetUnitRelation(empty, 1, ".").Position, -1);
    EXPECT_EQ(UnitStatsText(empty, 1, "."), "thing is the base unit.");
}

TEST_F(CustomUnitsTest, ChecksRunInOrder) {
    const auto& names = category->UnitNames;
    EXPECT_EQ(CheckCustomUnit(names, "FOOT", "", "meter", parser, "0"), TUnitCheck::NameTaken);
    EXPECT_EQ(CheckCustomUnit(names, "Foot", "foot", "FOOT", parser, "x"),
              TUnitCheck::BasedOnItself);
    EXPECT_EQ(CheckCustomUnit(names, "new", "", "meter", parser, "3 foot"),
              TUnitCheck::InvalidValue);
    EXPECT_EQ(CheckCustomUnit(names, "new", "", "meter", parser, "2*(3-3)"), TUnitCheck::ZeroValue);
    EXPECT_EQ(CheckCustomUnit(names, "new", "", "meter", parser, "1/0"), TUnitCheck::InvalidValue);
    EXPECT_EQ(CheckCustomUnit(names, "new", "", "meter", parser, "0"), TUnitCheck::ZeroValue);
    EXPECT_EQ(CheckCustomUnit(names, "new", "", "meter", parser, "1e400"),
              TUnitCheck::InvalidValue);
    EXPECT_EQ(CheckCustomUnit(names, "new", "", "meter", parser, "2.5"), TUnitCheck::Ok);
    EXPECT_EQ(ReadUnitValue(parser, "2*(3+1)").Value, 8);
    // A unit may change the case of its own name.
    EXPECT_EQ(CheckCustomUnit(names, "FOOT", "foot", "meter", parser, "3"), TUnitCheck::Ok);
    EXPECT_EQ(UnitCheckMessage(TUnitCheck::ZeroValue), "The value for a unit cannot be zero.");
}

TEST_F(CustomUnitsTest, FactorsThatCannotBeStoredAreRefused) {
    EXPECT_FALSE(CustomFactor(1, 0));
    EXPECT_FALSE(CustomFactor(1e4000L, 1e-4000L));
    EXPECT_FALSE(CustomFactor(1e-4000L, 1e4000L));
    EXPECT_EQ(CustomFactor(6, 3), 2);
}

TEST_F(CustomUnitsTest, RenameFollowsIntoBasedOnButNotFactors) {
    const int a = AddCustom("alpha", 2, "meter");
    AddCustom("beta", 4, "alpha");
    AddCustom("gamma", 8, "Alpha");  // another text: not defined against "alpha" exactly
    category->RenameUnit(a, "omega");
    RenameBasedOn(*category, a, "alpha", "omega");
    EXPECT_EQ(category->Unit(category->FindUnit("beta")).BasedOn, "omega");
    EXPECT_EQ(category->Unit(category->FindUnit("beta")).Factor, 4);
    EXPECT_EQ(category->Unit(category->FindUnit("gamma")).BasedOn, "Alpha");
    EXPECT_EQ(UnitStatsText(*category, category->FindUnit("beta"), "."), "1 beta = 0.5 omega");
}

TEST(Names, FreeNamesAndTrimming) {
    const std::vector<std::string> names{"Length", "Area"};
    EXPECT_FALSE(IsNameFree(names, "LENGTH", ""));
    EXPECT_FALSE(IsNameFree(names, "length", "Area"));
    EXPECT_TRUE(IsNameFree(names, "LENGTH", "Length"));
    EXPECT_TRUE(IsNameFree(names, "Lengths", ""));
    // Only a to z are folded.
    EXPECT_TRUE(IsNameFree({"\xc3\xa9t\xc3\xa9"}, "\xc3\x89T\xc3\x89", ""));
    EXPECT_EQ(TrimName(" \t name x \n"), "name x");
    EXPECT_EQ(TrimName("   "), "");
}

}  // namespace
}  // namespace quantora
