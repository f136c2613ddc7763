// SPDX-License-Identifier: GPL-3.0-or-later
// The registry's operations, limits, messages and invariants, on small hand-made registries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registry/Registry.h"

namespace quantora {
namespace {

class Registry : public ::testing::Test {
  protected:
    // A custom category holding custom units, as the settings reader and the dialogs make them.
    TUnits& AddCustomCategory(const std::string& name, const std::vector<std::string>& units) {
        TUnits& category = categories.Item(categories.AddCategory(name));
        category.Custom = true;
        for (const std::string& unit : units) {
            AddCustomUnit(category, unit, 2);
        }
        return category;
    }
    static int AddCustomUnit(TUnits& category, const std::string& name, long double factor) {
        const int position = category.AddUnit(name, "", factor);
        category.Unit(position).Custom = true;
        category.Unit(position).BasedOn = "base";
        return position;
    }
    static std::vector<int> Orders(const TUnits& category) {
        std::vector<int> orders;
        for (int k = 1; k <= category.Count(); ++k) {
            orders.push_back(category.Unit(k).Order);
        }
        return orders;
    }
    // The registry's invariants: names lists match the items, indexes match positions.
    void ExpectConsistent() const {
        ASSERT_EQ(static_cast<int>(categories.Names.size()), categories.Count());
        for (int k = 1; k <= categories.Count(); ++k) {
            const TUnits& category = categories.Item(k);
            EXPECT_EQ(categories.Names[static_cast<std::size_t>(k - 1)], category.Name);
            EXPECT_EQ(category.Index, k);
            ASSERT_EQ(static_cast<int>(category.UnitNames.size()), category.Count());
            for (int u = 1; u <= category.Count(); ++u) {
                EXPECT_EQ(category.UnitNames[static_cast<std::size_t>(u - 1)],
                          category.Unit(u).Name);
            }
        }
    }
    template <typename Operation>
    static std::string FailureOf(Operation operation) {
        try {
            operation();
        } catch (const RegistryError& error) {
            return error.what();
        }
        return "(no failure)";
    }

    TCategories categories;
};

TEST_F(Registry, StartsEmpty) {
    EXPECT_EQ(categories.Count(), 0);
    EXPECT_EQ(categories.Current, 0);
    EXPECT_FALSE(categories.UnitsSorted);
    EXPECT_TRUE(categories.Names.empty());
    EXPECT_EQ(categories.Tabs.Count(), 0);
    EXPECT_EQ(categories.Tabs.TabIndex(), -1);
    EXPECT_EQ(categories.FindCategory("Length"), -1);
}

TEST_F(Registry, NewCategoryIsLinearEmptyAndAppendedAsATab) {
    EXPECT_EQ(categories.AddCategory("Length"), 1);
    EXPECT_EQ(categories.AddCategory("Area"), 2);
    const TUnits& area = categories.Item(2);
    EXPECT_EQ(area.Name, "Area");
    EXPECT_EQ(area.Index, 2);
    EXPECT_EQ(area.Count(), 0);
    EXPECT_EQ(area.Converter, nullptr);  // the linear conversion
    EXPECT_EQ(area.Traits, TCategoryTraits{});
    EXPECT_FALSE(area.Coded || area.Locked || area.Custom);
    EXPECT_EQ(area.FindUnit("meter²"), -1);
    EXPECT_EQ(area.FindBaseUnit(), -1);
    EXPECT_EQ(categories.Tabs.Texts(), (std::vector<std::string>{"Length", "Area"}));
    ExpectConsistent();
}

TEST_F(Registry, The129thCategoryIsRefusedAndChangesNothing) {
    for (int k = 1; k <= MaxCategories; ++k) {
        ASSERT_EQ(categories.AddCategory("Category " + std::to_string(k)), k);
    }
    const auto names = categories.Names;
    const auto tabs = categories.Tabs.Texts();
    EXPECT_EQ(FailureOf([&] { categories.AddCategory("One too many"); }),
              "The category \"One too many\" cannot be added because Quantora already contains "
              "the maximum number of categories allowed (128)");
    // The limit is checked before the name.
    EXPECT_EQ(FailureOf([&] { categories.AddCategory("Category 1"); }),
              "The category \"Category 1\" cannot be added because Quantora already contains the "
              "maximum number of categories allowed (128)");
    EXPECT_EQ(categories.Count(), MaxCategories);
    EXPECT_EQ(categories.Names, names);
    EXPECT_EQ(categories.Tabs.Texts(), tabs);
    ExpectConsistent();
}

TEST_F(Registry, The257thUnitIsRefusedAndChangesNothing) {
    TUnits& category = categories.Item(categories.AddCategory("Big"));
    for (int k = 1; k <= MaxUnitsPerCategory; ++k) {
        ASSERT_EQ(category.AddUnit("unit " + std::to_string(k), "", k), k);
    }
    const auto names = category.UnitNames;
    EXPECT_EQ(FailureOf([&] { category.AddUnit("unit 257", "", 1); }),
              "The unit \"unit 257\" cannot be added because this category already contains the "
              "maximum number of units allowed (256)");
    EXPECT_EQ(category.Count(), MaxUnitsPerCategory);
    EXPECT_EQ(category.UnitNames, names);
    EXPECT_EQ(category.Unit(MaxUnitsPerCategory).Name, "unit 256");
}

TEST_F(Registry, NamesFoldOnlyAsciiLetters) {
    categories.AddCategory("Length");
    EXPECT_EQ(FailureOf([&] { categories.AddCategory("LENGTH"); }),
              "The category \"LENGTH\" cannot be added because its name is not unique");
    EXPECT_EQ(categories.FindCategory("lEnGtH"), 1);
    // é and É are different letters to the registry.
    EXPECT_EQ(categories.AddCategory("Réaumur"), 2);
    EXPECT_EQ(categories.AddCategory("RÉAUMUR"), 3);
    EXPECT_EQ(categories.FindCategory("rÉaumur"), 3);
    EXPECT_EQ(categories.FindCategory("RéAUMUR"), 2);

    TUnits& units = categories.Item(1);
    units.AddUnit("meter²", "", 1);
    EXPECT_EQ(FailureOf([&] { units.AddUnit("METER²", "", 2); }),
              "The unit \"METER²\" cannot be added because its name is not unique");
    EXPECT_EQ(units.AddUnit("µm", "", 1e6L), 2);
    EXPECT_EQ(units.FindUnit("µM"), 2);
    EXPECT_EQ(units.FindUnit("meter"), -1);
    EXPECT_EQ(units.Count(), 2);
    ExpectConsistent();
}

TEST_F(Registry, NamesAreCutToFiftyCharacters) {
    const std::string sixty(60, 'x');
    const std::string fifty(50, 'x');
    EXPECT_EQ(categories.AddCategory(sixty), 1);
    EXPECT_EQ(categories.Item(1).Name, fifty);
    EXPECT_EQ(categories.Names[0], fifty);
    EXPECT_EQ(categories.Tabs.Text(0), fifty);
    EXPECT_EQ(categories.FindCategory(fifty), 1);
    // Uniqueness is tested on the cut name, and the message quotes it.
    EXPECT_EQ(FailureOf([&] { categories.AddCategory(fifty + "yyyyy"); }),
              "The category \"" + fifty + "\" cannot be added because its name is not unique");

    // Characters, not bytes: a cut never splits ² or é.
    TUnits& units = categories.Item(1);
    const std::string squares = std::string(49, 'm') + "²";
    EXPECT_EQ(units.AddUnit(squares + "²²", std::string(55, 'a'), 1), 1);
    EXPECT_EQ(units.Unit(1).Name, squares);
    EXPECT_EQ(units.UnitNames[0], squares);
    EXPECT_EQ(units.Unit(1).Abbreviation, std::string(50, 'a'));
    std::string accents;
    for (int k = 0; k < 60; ++k) {
        accents += "é";
    }
    units.AddUnit(accents, "", 2);
    EXPECT_EQ(units.Unit(2).Name, accents.substr(0, 100));
    EXPECT_EQ(FailureOf([&] { units.AddUnit(squares + "x", "", 3); }),
              "The unit \"" + squares + "\" cannot be added because its name is not unique");
}

TEST_F(Registry, AddUnitReturnsThePositionAfterSorting) {
    TUnits& units = categories.Item(categories.AddCategory("Length"));
    units.AddUnit("meter", "", 1);
    units.AddUnit("yard", "", 1.0936L);
    categories.InsertOrder.SortUnits = true;
    EXPECT_EQ(units.AddUnit("acre", "", 3), 1);
    EXPECT_EQ(units.UnitNames, (std::vector<std::string>{"acre", "meter", "yard"}));
    EXPECT_EQ(units.Unit(1).Order, 3);
    EXPECT_EQ(units.AddUnit("Zebra", "", 4), 4);
    EXPECT_EQ(units.AddUnit("inch", "", 39.37L), 2);
    categories.InsertOrder.SortUnits = false;
    EXPECT_EQ(units.AddUnit("cubit", "", 2.19L), 6);
    ExpectConsistent();
}

TEST_F(Registry, ArrangeUnitsSortsByFoldedNameAndRestoresTheOrderOfAddition) {
    TUnits& units = categories.Item(categories.AddCategory("Mixed"));
    const std::vector<std::string> added = {"yard", "Meter", "µm", "acre", "Zone", "meter²", "_x"};
    for (const std::string& name : added) {
        units.AddUnit(name, "", 1);
    }
    units.ArrangeUnits(true);
    // Folded byte order: '_' (0x5F) after 'Z', UTF-8 µ (0xC2) after every ASCII letter.
    EXPECT_EQ(units.UnitNames,
              (std::vector<std::string>{"acre", "Meter", "meter²", "yard", "Zone", "_x", "µm"}));
    units.ArrangeUnits(true);
    EXPECT_EQ(units.UnitNames[0], "acre");
    units.ArrangeUnits(false);
    EXPECT_EQ(units.UnitNames, added);
    EXPECT_EQ(Orders(units), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(Registry, NamesTheCollationTiesKeepOneOrderWhateverTheOrderOfAddition) {
    // A collation that ignores case: "É" and "é" tie, as do "Äx" and "äx".
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    categories.InsertOrder.SortUnits = true;
    const std::vector<std::vector<std::string>> additions = {
        {"\xC3\xA9", "\xC3\x89", "\xC3\x84x", "\xC3\xA4x", "a"},
        {"\xC3\x89", "a", "\xC3\xA4x", "\xC3\xA9", "\xC3\x84x"},
    };
    std::vector<std::vector<std::string>> arranged;
    for (const auto& names : additions) {
        TUnits& units =
            categories.Item(categories.AddCategory("Ties" + std::to_string(arranged.size())));
        for (const std::string& name : names) {
            units.AddUnit(name, "", 1);
        }
        arranged.push_back(units.UnitNames);
        // Arranged again, as every start does with the order the file keeps: nothing moves.
        for (int again = 0; again < 3; ++again) {
            units.ArrangeUnits(true);
            EXPECT_EQ(units.UnitNames, arranged.back());
        }
    }
    EXPECT_EQ(arranged[0], arranged[1]);
}

TEST_F(Registry, SortAllUnitsArrangesEveryCategory) {
    TUnits& first = categories.Item(categories.AddCategory("First"));
    TUnits& second = categories.Item(categories.AddCategory("Second"));
    first.AddUnit("b", "", 1);
    first.AddUnit("a", "", 2);
    second.AddUnit("d", "", 1);
    second.AddUnit("c", "", 2);
    categories.SortAllUnits(true);
    EXPECT_TRUE(categories.UnitsSorted);
    EXPECT_EQ(first.UnitNames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(second.UnitNames, (std::vector<std::string>{"c", "d"}));
    categories.SortAllUnits(false);
    EXPECT_FALSE(categories.UnitsSorted);
    EXPECT_EQ(first.UnitNames, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(second.UnitNames, (std::vector<std::string>{"d", "c"}));
}

// A removal while sorted renumbers the units behind it to their sorted positions; the order of
// addition is lost and equal `Order` values meet in the exchange sort.
TEST_F(Registry, RemovalWhileSortedRenumbersOrder) {
    TUnits& units = AddCustomCategory("Custom", {"c", "a", "b", "d"});
    units.ArrangeUnits(true);
    ASSERT_EQ(units.UnitNames, (std::vector<std::string>{"a", "b", "c", "d"}));
    ASSERT_EQ(Orders(units), (std::vector<int>{2, 3, 1, 4}));

    units.RemoveUnit(2);  // "b"
    EXPECT_EQ(units.UnitNames, (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(Orders(units), (std::vector<int>{2, 2, 3}));

    // Keys 2, 2, 3 through the exchange sort end as c, a, d.
    units.ArrangeUnits(false);
    EXPECT_EQ(units.UnitNames, (std::vector<std::string>{"c", "a", "d"}));
    EXPECT_EQ(Orders(units), (std::vector<int>{2, 2, 3}));
    ExpectConsistent();
}

TEST_F(Registry, RemovalInCatalogueOrderKeepsTheRestInOrder) {
    TUnits& units = AddCustomCategory("Custom", {"one", "two", "three", "four"});
    units.RemoveUnit(1);
    EXPECT_EQ(units.UnitNames, (std::vector<std::string>{"two", "three", "four"}));
    EXPECT_EQ(Orders(units), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(units.Unit(1).Factor, 2);  // three units left: nothing becomes a base unit
    units.ArrangeUnits(true);
    units.ArrangeUnits(false);
    EXPECT_EQ(units.UnitNames, (std::vector<std::string>{"two", "three", "four"}));
}

TEST_F(Registry, TheLastCustomUnitBecomesTheBaseUnit) {
    TUnits& units = AddCustomCategory("Custom", {"first", "second"});
    EXPECT_EQ(units.FindBaseUnit(), -1);
    units.RemoveUnit(1);
    ASSERT_EQ(units.Count(), 1);
    EXPECT_EQ(units.Unit(1).Name, "second");
    EXPECT_EQ(units.Unit(1).Factor, 1);
    EXPECT_TRUE(units.Unit(1).BasedOn.empty());
    EXPECT_EQ(units.FindBaseUnit(), 1);
}

TEST_F(Registry, BuiltInUnitsAndCategoriesCannotBeRemoved) {
    TUnits& length = categories.Item(categories.AddCategory("Length"));
    length.AddUnit("meter", "", 1);
    AddCustomUnit(length, "smoot", 0.5876L);
    EXPECT_EQ(FailureOf([&] { length.RemoveUnit(1); }),
              "The unit \"meter\" is not a custom unit and cannot be removed");
    EXPECT_EQ(FailureOf([&] { categories.RemoveCategory(1); }),
              "The category \"Length\" is not a custom category and cannot be removed");
    EXPECT_EQ(categories.Count(), 1);
    EXPECT_EQ(length.UnitNames, (std::vector<std::string>{"meter", "smoot"}));
    EXPECT_EQ(categories.Tabs.Count(), 1);
    // The built-in unit is never turned into a base unit by a removal beside it.
    length.RemoveUnit(2);
    EXPECT_EQ(length.Count(), 1);
    ExpectConsistent();
}

TEST_F(Registry, RemoveCategoryRenumbersAndDeletesItsTab) {
    categories.AddCategory("Length");
    AddCustomCategory("Mine", {"a"});
    AddCustomCategory("Yours", {"b"});
    AddCustomCategory("Theirs", {"c"});
    categories.Item(4).Recent = {"12", "c", "c"};
    categories.RemoveCategory(2);
    EXPECT_EQ(categories.Count(), 3);
    EXPECT_EQ(categories.Names, (std::vector<std::string>{"Length", "Yours", "Theirs"}));
    EXPECT_EQ(categories.Tabs.Texts(), categories.Names);
    EXPECT_EQ(categories.Item(3).Index, 3);
    EXPECT_EQ(categories.Item(3).Recent.Value, "12");
    EXPECT_EQ(categories.FindCategory("Mine"), -1);
    EXPECT_EQ(categories.AddCategory("mine"), 4);
    ExpectConsistent();
}

TEST_F(Registry, RemoveCategoryFindsItsTabWhereverItIs) {
    AddCustomCategory("Zeta", {});
    AddCustomCategory("Alpha", {});
    categories.SortCategoryTabs();
    ASSERT_EQ(categories.Tabs.Texts(), (std::vector<std::string>{"Alpha", "Zeta"}));
    categories.RemoveCategory(1);
    EXPECT_EQ(categories.Tabs.Texts(), (std::vector<std::string>{"Alpha"}));
    EXPECT_EQ(categories.Tabs.TabIndex(), 0);
}

TEST_F(Registry, AddCategorySortsTheTabsWhenCategoriesAreSorted) {
    categories.AddCategory("Volume");
    categories.AddCategory("Length");
    EXPECT_EQ(categories.Tabs.Texts(), (std::vector<std::string>{"Volume", "Length"}));
    categories.InsertOrder.SortCategories = true;
    categories.AddCategory("area");
    EXPECT_EQ(categories.Tabs.Texts(), (std::vector<std::string>{"area", "Length", "Volume"}));
    // The registry's own order stays the order of addition.
    EXPECT_EQ(categories.Names, (std::vector<std::string>{"Volume", "Length", "area"}));
}

TEST_F(Registry, LockedCategoryRefusesBeforeCheckingTheName) {
    TUnits& scales = categories.Item(categories.AddCategory("Scales"));
    scales.AddUnit("Celsius", "", 1);
    scales.Locked = true;
    EXPECT_EQ(FailureOf([&] { scales.AddUnit("Celsius", "", 2); }),
              "The unit \"Celsius\" cannot be added because the group \"Scales\" cannot be "
              "customized");
    EXPECT_EQ(scales.Count(), 1);
}

TEST_F(Registry, FindBaseUnitFollowsTheCurrentOrder) {
    TUnits& force = categories.Item(categories.AddCategory("Force"));
    force.AddUnit("newton", "", 1);
    force.AddUnit("dyne", "", 100000);
    force.AddUnit("joule/meter", "", 1);
    EXPECT_EQ(force.FindBaseUnit(), 1);
    force.ArrangeUnits(true);
    EXPECT_EQ(force.Unit(force.FindBaseUnit()).Name, "joule/meter");
}

TEST_F(Registry, ClearMemoryForgetsEveryCategory) {
    categories.AddCategory("A");
    categories.AddCategory("B");
    categories.Item(1).Recent = {"1", "x", "y"};
    categories.Item(2).Recent = {"2", "z", "w"};
    categories.ClearMemory();
    EXPECT_EQ(categories.Item(1).Recent, TRecent{});
    EXPECT_EQ(categories.Item(2).Recent, TRecent{});
}

TEST_F(Registry, RenameCategoryKeepsNamesAndTabInStep) {
    AddCustomCategory("Old name", {});
    categories.RenameCategory(1, "New name");
    EXPECT_EQ(categories.Item(1).Name, "New name");
    EXPECT_EQ(categories.Names[0], "New name");
    EXPECT_EQ(categories.Tabs.Texts(), (std::vector<std::string>{"New name"}));
}

}  // namespace
}  // namespace quantora
