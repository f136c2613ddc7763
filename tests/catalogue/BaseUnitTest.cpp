// SPDX-License-Identifier: GPL-3.0-or-later
// Base units of the built-in categories, in catalogue order and sorted, the special-category
// positions and the categories that take no custom units.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CatalogueData.h"
#include "catalogue/Catalogue.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

class BuiltCatalogue : public ::testing::Test {
  protected:
    BuiltCatalogue() { BuildCatalogue(categories); }

    TUnits& Category(const std::string& name) {
        const int position = categories.FindCategory(name);
        EXPECT_GT(position, 0) << name;
        return categories.Item(position);
    }
    std::string BaseUnitOf(const std::string& name) {
        TUnits& category = Category(name);
        const int base = category.FindBaseUnit();
        return base > 0 ? category.Unit(base).Name : "(none)";
    }
    TCategories categories;
};

struct SeveralOnes {
    std::vector<std::string> Units;  // factor exactly 1, in catalogue order
    std::string SortedBase;
};

// The linear categories holding more than one unit of factor exactly 1.
const std::map<std::string, SeveralOnes>& CategoriesWithSeveralOnes() {
    static const std::map<std::string, SeveralOnes> table = {
        {"Volume", {{"meter³", "stere"}, "meter³"}},
        {"Force", {{"newton", "joule/meter"}, "joule/meter"}},
        {"Energy", {{"joule", "watt-second", "newton-meter"}, "joule"}},
        {"Pressure", {{"pascal", "newton/meter²"}, "newton/meter²"}},
        {"Luminance",
         {{"stilb", "candela/centimeter²", "lumen/centimeter²/steradian"}, "candela/centimeter²"}},
        {"Illumination", {{"foot-candle", "lumen/foot²"}, "foot-candle"}},
        {"Data Storage", {{"byte", "character"}, "byte"}},
        {"Data Transfer", {{"byte/second", "character/second"}, "byte/second"}},
        {"Conductance", {{"mho", "siemens"}, "mho"}},
        {"Charge", {{"coulomb", "ampere-second"}, "ampere-second"}},
        {"Radiation - Activity", {{"becquerel", "disintegrations/second"}, "becquerel"}},
        {"Specific Heat", {{"BTU/pound °F", "calorie/gram °C"}, "BTU/pound °F"}},
    };
    return table;
}

TEST_F(BuiltCatalogue, TwelveLinearCategoriesHoldSeveralUnitsOfFactorOne) {
    std::set<std::string> found;
    for (int k = 1; k <= categories.Count(); ++k) {
        const TUnits& category = categories.Item(k);
        if (category.Coded) {
            continue;
        }
        std::vector<std::string> ones;
        for (int u = 1; u <= category.Count(); ++u) {
            if (category.Unit(u).Factor == 1.0L) {
                ones.push_back(category.Unit(u).Name);
            }
        }
        SCOPED_TRACE(category.Name);
        ASSERT_FALSE(ones.empty());
        if (ones.size() > 1) {
            found.insert(category.Name);
            const auto entry = CategoriesWithSeveralOnes().find(category.Name);
            ASSERT_NE(entry, CategoriesWithSeveralOnes().end());
            EXPECT_EQ(ones, entry->second.Units);
        }
    }
    EXPECT_EQ(found.size(), 12U);
}

TEST_F(BuiltCatalogue, BaseUnitsInCatalogueOrder) {
    for (const auto& want : testing::ExpectedCategories()) {
        EXPECT_EQ(BaseUnitOf(want.Name), want.BaseUnit) << want.Name;
    }
    EXPECT_EQ(BaseUnitOf("Energy"), "joule");
    EXPECT_EQ(BaseUnitOf("Luminance"), "stilb");
}

TEST_F(BuiltCatalogue, SortedUnitsMakeTheAlphabeticallyFirstOneTheBase) {
    categories.SortAllUnits(true);
    ASSERT_TRUE(categories.UnitsSorted);
    for (const auto& want : testing::ExpectedCategories()) {
        const auto several = CategoriesWithSeveralOnes().find(want.Name);
        const std::string expected = several == CategoriesWithSeveralOnes().end()
                                         ? want.BaseUnit
                                         : several->second.SortedBase;
        EXPECT_EQ(BaseUnitOf(want.Name), expected) << want.Name;
    }
    EXPECT_EQ(BaseUnitOf("Luminance"), "candela/centimeter²");
    EXPECT_EQ(BaseUnitOf("Force"), "joule/meter");
}

// Two derivations end one rounding step off 1; they must never become base units.
TEST_F(BuiltCatalogue, NearOneFactorsAreNeverBaseUnits) {
    const struct {
        const char* Category;
        const char* Unit;
        const char* Base;
    } cases[] = {
        {"Density", "milligram/liter", "gram/meter³"},
        {"Kinematic Viscosity", "centimeter²/second", "stoke"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Unit);
        TUnits& category = Category(c.Category);
        const long double factor = category.Unit(category.FindUnit(c.Unit)).Factor;
        EXPECT_NE(factor, 1.0L);
        EXPECT_NEAR(static_cast<double>(factor), 1.0, 1e-15);
        EXPECT_EQ(BaseUnitOf(c.Category), c.Base);
    }
    categories.SortAllUnits(true);
    for (const auto& c : cases) {
        EXPECT_EQ(BaseUnitOf(c.Category), c.Base) << "sorted";
    }
}

TEST_F(BuiltCatalogue, SortingAndUnsortingRestoresTheCatalogueOrder) {
    std::vector<std::vector<std::string>> before;
    for (int k = 1; k <= categories.Count(); ++k) {
        before.push_back(categories.Item(k).UnitNames);
    }
    categories.SortAllUnits(true);
    EXPECT_NE(categories.Item(1).UnitNames, before[0]);
    EXPECT_EQ(categories.Item(1).UnitNames.front(), "angstrom");
    categories.SortAllUnits(false);
    EXPECT_FALSE(categories.UnitsSorted);
    for (int k = 1; k <= categories.Count(); ++k) {
        EXPECT_EQ(categories.Item(k).UnitNames, before[static_cast<std::size_t>(k - 1)])
            << categories.Item(k).Name;
    }
}

TEST_F(BuiltCatalogue, SpecialCategoriesAndTheirTraits) {
    EXPECT_EQ(categories.Item(12).Name, "Pressure");
    EXPECT_EQ(categories.Item(22).Name, "Numbers");
    EXPECT_EQ(categories.Item(23).Name, "Fractions");
    EXPECT_GT(categories.Item(12).FindUnit("ATMOSPHERE"), 0);
    const std::map<std::string, TCategoryTraits> special = {
        {"Pressure", {.HasPressureTypes = true}},
        {"Numbers", {.TakesLetters = true}},
        {"Fractions", {.HasSourceUnit = false, .CanInvert = false}},
    };
    for (int k = 1; k <= categories.Count(); ++k) {
        const TUnits& category = categories.Item(k);
        const auto found = special.find(category.Name);
        EXPECT_EQ(category.Traits, found == special.end() ? TCategoryTraits{} : found->second)
            << category.Name;
    }
}

TEST_F(BuiltCatalogue, LockedCategoriesRefuseUnits) {
    const char* const locked[] = {
        "Temperature", "Temperature Interval", "Thermal Expansion", "Numbers",
        "Fractions",   "Fuel Efficiency",      "HVAC Efficiency",   "Hydrometer"};
    for (const char* name : locked) {
        SCOPED_TRACE(name);
        TUnits& category = Category(name);
        const auto namesBefore = category.UnitNames;
        try {
            category.AddUnit("gadget", "", 2);
            ADD_FAILURE() << "a unit was added";
        } catch (const RegistryError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("The unit \"gadget\" cannot be added "
                                                             "because the group \"") +
                                                     name + "\" cannot be customized");
        }
        EXPECT_EQ(category.UnitNames, namesBefore);
    }
}

TEST_F(BuiltCatalogue, AngleTakesCustomUnits) {
    TUnits& angle = Category("Angle");
    EXPECT_FALSE(angle.Locked);
    EXPECT_EQ(angle.AddUnit("hour angle", "", 1.0L / 15), 17);
    EXPECT_EQ(angle.Count(), 17);
    // A linear category takes one as well.
    EXPECT_EQ(Category("Length").AddUnit("smoot", "", 1 / 1.7018L), 44);
}

}  // namespace
}  // namespace quantora
