// SPDX-License-Identifier: GPL-3.0-or-later
// Every built-in category and unit against the catalogue tables: order, names, abbreviations,
// flags, converters and factors to 15 significant digits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "CatalogueData.h"
#include "catalogue/Catalogue.h"
#include "engine/FormulaConverters.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

using testing::AgreesTo15Digits;
using testing::Digits;
using testing::ExpectedCategories;
using testing::ExpectedUnits;

class CatalogueTable : public ::testing::Test {
  protected:
    CatalogueTable() { BuildCatalogue(categories); }
    TCategories categories;
};

TConvertFunc ConverterNamed(const std::string& name) {
    static const std::map<std::string, TConvertFunc> converters = {
        {"ConvertLinear", ConvertLinear},
        {"ConvertTemperature", ConvertTemperature},
        {"ConvertTemperatureInterval", ConvertTemperatureInterval},
        {"ConvertThermalExpansion", ConvertThermalExpansion},
        {"ConvertFuelEfficiency", ConvertFuelEfficiency},
        {"ConvertHVACEfficiency", ConvertHVACEfficiency},
        {"ConvertHydrometer", ConvertHydrometer},
        {"ConvertAngle", ConvertAngle},
        {"ConvertNumbers", ConvertNumbers},
        {"ConvertFractions", ConvertFractions},
    };
    return converters.at(name);
}

TEST_F(CatalogueTable, Holds39CategoriesAnd728Units) {
    ASSERT_EQ(categories.Count(), 39);
    int units = 0;
    for (int k = 1; k <= categories.Count(); ++k) {
        units += categories.Item(k).Count();
    }
    EXPECT_EQ(units, 728);
    EXPECT_EQ(ExpectedUnits().size(), 728U);
}

TEST_F(CatalogueTable, CategoriesInBuildOrderWithTheirConvertersAndFlags) {
    const auto& expected = ExpectedCategories();
    ASSERT_EQ(static_cast<int>(expected.size()), categories.Count());
    ASSERT_EQ(categories.Names.size(), expected.size());
    for (const auto& want : expected) {
        SCOPED_TRACE(want.Name);
        const TUnits& category = categories.Item(want.Position);
        EXPECT_EQ(category.Name, want.Name);
        EXPECT_EQ(categories.Names[static_cast<std::size_t>(want.Position - 1)], want.Name);
        EXPECT_EQ(category.Index, want.Position);
        EXPECT_EQ(ConverterOf(category), ConverterNamed(want.Converter)) << want.Converter;
        EXPECT_EQ(category.Coded, want.Coded);
        EXPECT_EQ(category.Locked, want.Locked);
        EXPECT_FALSE(category.Custom);
        EXPECT_EQ(category.Count(), want.UnitCount);
        EXPECT_EQ(category.Recent, TRecent{});
        const int base = category.FindBaseUnit();
        ASSERT_GT(base, 0);
        EXPECT_EQ(category.Unit(base).Name, want.BaseUnit);
    }
    EXPECT_FALSE(categories.UnitsSorted);
    EXPECT_EQ(categories.Current, 0);
}

TEST_F(CatalogueTable, TabsShowTheCategoriesInBuildOrder) {
    EXPECT_EQ(categories.Tabs.Texts(), categories.Names);
    EXPECT_EQ(categories.Tabs.TabIndex(), 0);
}

TEST_F(CatalogueTable, EveryUnitHasItsPositionNameAbbreviationAndFactor) {
    for (const auto& want : ExpectedUnits()) {
        SCOPED_TRACE(want.Category + " / " + want.Name);
        const TUnits& category = categories.Item(want.CategoryPosition);
        ASSERT_EQ(category.Name, want.Category);
        ASSERT_LE(want.Position, category.Count());
        const TUnitEntry& unit = category.Unit(want.Position);
        EXPECT_EQ(unit.Name, want.Name);
        EXPECT_EQ(category.UnitNames[static_cast<std::size_t>(want.Position - 1)], want.Name);
        EXPECT_EQ(unit.Abbreviation, want.Abbreviation);
        EXPECT_EQ(unit.Order, want.Position);
        EXPECT_FALSE(unit.Custom);
        EXPECT_TRUE(unit.BasedOn.empty());
        const long double expected = std::strtold(want.Factor.c_str(), nullptr);
        EXPECT_TRUE(AgreesTo15Digits(unit.Factor, expected))
            << "factor " << Digits(unit.Factor) << ", table " << want.Factor;
    }
}

// The coded categories other than Angle number their units 1, 2, 3 … exactly; the converters
// read the codes as integers.
TEST_F(CatalogueTable, CodedCategoriesNumberTheirUnits) {
    for (const auto& want : ExpectedCategories()) {
        if (!want.Coded || want.Name == "Angle") {
            continue;
        }
        SCOPED_TRACE(want.Name);
        const TUnits& category = categories.Item(want.Position);
        for (int k = 1; k <= category.Count(); ++k) {
            EXPECT_EQ(category.Unit(k).Factor, static_cast<long double>(k)) << k;
        }
    }
}

TEST_F(CatalogueTable, CodesTheConvertersRecognise) {
    const TUnits& numbers = categories.Item(categories.FindCategory("Numbers"));
    EXPECT_EQ(numbers.UnitNames.back(), "base-36");
    EXPECT_EQ(numbers.Unit(numbers.FindUnit("base-36")).Factor, 40);
    EXPECT_EQ(numbers.Unit(numbers.FindUnit("base-10")).Factor, 14);
    EXPECT_EQ(numbers.Unit(numbers.FindUnit("base-16")).Factor, 20);
    EXPECT_EQ(numbers.Unit(numbers.FindUnit("Roman numeral")).Factor, 5);

    const TUnits& angle = categories.Item(categories.FindCategory("Angle"));
    EXPECT_EQ(angle.Unit(angle.FindUnit("percent grade")).Factor, -100);
    EXPECT_EQ(static_cast<int>(angle.Unit(angle.FindUnit("radian")).Factor), 0);
}

TEST_F(CatalogueTable, NamesKeepTheirSpecialCharacters) {
    const TUnits& storage = categories.Item(categories.FindCategory("Data Storage"));
    EXPECT_EQ(storage.FindUnit("floppy disk (3.5\", HD)"), 28);
    EXPECT_EQ(categories.Item(categories.FindCategory("Power")).FindUnit("pferdestärke (ps)"), 7);
    EXPECT_EQ(categories.Item(categories.FindCategory("Temperature")).FindUnit("Réaumur"), 5);
    const TUnits& activity = categories.Item(categories.FindCategory("Radiation - Activity"));
    EXPECT_EQ(activity.Unit(activity.FindUnit("microcurie")).Abbreviation, "µCi");
    EXPECT_EQ(categories.Item(categories.FindCategory("Hydrometer")).FindUnit("°API"), 2);
}

// The media capacities follow the listed values, which stand for whole byte counts.
TEST_F(CatalogueTable, MediaCapacitiesAreWholeBytes) {
    const TUnits& storage = categories.Item(categories.FindCategory("Data Storage"));
    const auto bytes = [&](const char* name) {
        return std::llround(1 / storage.Unit(storage.FindUnit(name)).Factor);
    };
    EXPECT_EQ(bytes("Zip 100"), 100431872);
    // 75 sectors of 2048 bytes a second of playing time.
    EXPECT_EQ(bytes("CD (74 minute)"), 681984000);
    EXPECT_EQ(bytes("CD (80 minute)"), 737280000);
    // Bytes free on the DOS format: the sectors less boot sector, FATs and root directory.
    EXPECT_EQ(bytes("floppy disk (3.5\", DD)"), 730112);
    EXPECT_EQ(bytes("floppy disk (3.5\", HD)"), 1457664);
    EXPECT_EQ(bytes("floppy disk (3.5\", ED)"), 2931712);
    EXPECT_EQ(bytes("floppy disk (5.25\", DD)"), 362496);
    EXPECT_EQ(bytes("floppy disk (5.25\", HD)"), 1213952);
    // Decimal gigabytes a side.
    EXPECT_EQ(bytes("DVD (1 layer, 1 side)"), 4700000000);
    EXPECT_EQ(bytes("DVD (2 layer, 2 side)"), 17080000000);
    EXPECT_EQ(std::llround(1 / storage.Unit(storage.FindUnit("Zip 250")).Factor), 251079680);
}

TEST(CatalogueSquareCube, MultiplyLeftToRight) {
    EXPECT_EQ(Square(3), 9);
    EXPECT_EQ(Cube(12), 1728);
    EXPECT_EQ(Square(0.01L), 0.01L * 0.01L);
    EXPECT_EQ(Cube(0.1L), (0.1L * 0.1L) * 0.1L);
}

}  // namespace
}  // namespace quantora
