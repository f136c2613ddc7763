// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "registry/Locate.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

constexpr TUnitSymbols LengthSymbols[] = {
    {"kilometer", "km"}, {"millimeter", "mm"}, {"megameter", "Mm"}, {"foot", "ft|feet"}};
constexpr TUnitSymbols AreaSymbols[] = {{"meter\xc2\xb2", "m\xc2\xb2"}};
constexpr TUnitSymbols SpeedSymbols[] = {{"meter/second", "m/s"}, {"knot", "kn|kt"}};

// The texts of the entries, in list order.
std::vector<std::string> Texts(const TLocateResult& result) {
    std::vector<std::string> texts;
    for (const TLocateMatch& match : result.Matches) {
        texts.push_back(match.Text);
    }
    return texts;
}

class LocateTest : public ::testing::Test {
  protected:
    LocateTest() {
        Add("Length", {"meter", "foot", "kilometer"});
        Add("Area", {"meter\xc2\xb2", "acre"});
        Add("Speed", {"meter/second", "knot"});
        Add("Mine", {"foot"});
    }
    void Add(const std::string& name, std::initializer_list<const char*> units) {
        TUnits& category = categories.Item(categories.AddCategory(name));
        long double factor = 1;
        for (const char* unit : units) {
            category.AddUnit(unit, "", factor);
            factor *= 2;
        }
    }
    TCategories categories;
};

TEST_F(LocateTest, EmptyOrBlankKeyListsEverything) {
    for (const char* text : {"", "   ", "\t"}) {
        const TLocateResult units = SearchUnits(categories, text, TFindStyle::Anywhere);
        EXPECT_EQ(Texts(units).size(), 8u);
        EXPECT_EQ(units.CategoryCount, 4);
        EXPECT_EQ(SearchCategories(categories, text, TFindStyle::Anywhere).CategoryCount, 4);
    }
    EXPECT_EQ(UnitMatchesText(8, 4), "8 units from 4 categories are displayed.");
}

TEST_F(LocateTest, StartOfNameAgainstAnywhere) {
    const TLocateResult start = SearchUnits(categories, " MET ", TFindStyle::StartOfName);
    EXPECT_EQ(Texts(start), (std::vector<std::string>{"meter", "meter/second", "meter\xc2\xb2"}));
    EXPECT_EQ(start.CategoryCount, 3);
    const TLocateResult anywhere = SearchUnits(categories, "met", TFindStyle::Anywhere);
    EXPECT_EQ(anywhere.Matches.size(), 4u);  // kilometer too
}

TEST_F(LocateTest, ANameInTwoCategoriesShowsEachCategoryAndLeadsToIt) {
    const TLocateResult result = SearchUnits(categories, "foot", TFindStyle::Anywhere);
    EXPECT_EQ(Texts(result), (std::vector<std::string>{"foot (Length)", "foot (Mine)"}));
    EXPECT_EQ(result.CategoryCount, 2);
    const auto length = LocateUnit(categories, result.Matches[0]);
    const auto mine = LocateUnit(categories, result.Matches[1]);
    ASSERT_TRUE(length && mine);
    EXPECT_EQ(length->Category, 1);
    EXPECT_EQ(length->Unit, 2);
    EXPECT_EQ(mine->Category, 4);
    EXPECT_EQ(mine->Unit, 1);
    EXPECT_FALSE(LocateUnit(categories, TLocateMatch{"parsec", "Length", "parsec"}));
    EXPECT_FALSE(LocateUnit(categories, TLocateMatch{"foot", "Shoes", "foot"}));
    // Found in one category only, a name looks as it always did.
    EXPECT_EQ(Texts(SearchUnits(categories, "kilo", TFindStyle::Anywhere)),
              (std::vector<std::string>{"kilometer"}));
}

TEST_F(LocateTest, ANameThatReadsLikeAnotherEntryShowsItsCategoryToo) {
    // A custom unit named like the entry of Mine's foot.
    categories.Item(categories.FindCategory("Speed")).AddUnit("foot (Mine)", "", 3);
    const TLocateResult result = SearchUnits(categories, "foot", TFindStyle::Anywhere);
    EXPECT_EQ(Texts(result),
              (std::vector<std::string>{"foot (Length)", "foot (Mine)", "foot (Mine) (Speed)"}));
    const auto speed = LocateUnit(categories, result.Matches[2]);
    ASSERT_TRUE(speed);
    EXPECT_EQ(categories.Item(speed->Category).Name, "Speed");
    // Alone it reads as it is named.
    EXPECT_EQ(Texts(SearchUnits(categories, "(Mine)", TFindStyle::Anywhere)),
              (std::vector<std::string>{"foot (Mine)"}));
}

class LocateSymbolsTest : public LocateTest {
  protected:
    LocateSymbolsTest() {
        TUnits& length = categories.Item(1);
        length.AddUnit("millimeter", "", 1000);
        length.AddUnit("megameter", "", 0.001L);
        categories.Symbols.Add("Length", LengthSymbols);
        categories.Symbols.Add("Area", AreaSymbols);
        categories.Symbols.Add("Speed", SpeedSymbols);
    }
    std::vector<std::string> Found(const char* text, TFindStyle style = TFindStyle::Anywhere) {
        return Texts(SearchUnits(categories, text, style));
    }
};

TEST_F(LocateSymbolsTest, ASymbolShowsBesideTheNameAndLeadsToItsUnit) {
    using Entries = std::vector<std::string>;
    EXPECT_EQ(Found("km"), Entries{"kilometer  (km)"});
    EXPECT_EQ(Found(" m/s "), Entries{"meter/second  (m/s)"});
    EXPECT_EQ(Found("kt", TFindStyle::StartOfName), Entries{"knot  (kt)"});
    EXPECT_EQ(Found("t", TFindStyle::StartOfName), Entries{});  // "kt" does not start with it
    // Found by its name, a unit shows no symbol; "feet" is the plural of every "foot".
    EXPECT_EQ(Found("feet"), (Entries{"foot (Length)", "foot (Mine)"}));
    EXPECT_EQ(Found("knot"), Entries{"knot"});
    // The symbol equal to the text is the one shown.
    EXPECT_EQ(Found("ft"), Entries{"foot  (ft)"});

    const TLocateResult result = SearchUnits(categories, "km", TFindStyle::Anywhere);
    EXPECT_EQ(result.CategoryCount, 1);
    const auto location = LocateUnit(categories, result.Matches.front());
    ASSERT_TRUE(location);
    EXPECT_EQ(categories.Item(location->Category).Unit(location->Unit).Name, "kilometer");
}

TEST_F(LocateSymbolsTest, ExactCaseFirstThenFolded) {
    using Entries = std::vector<std::string>;
    EXPECT_EQ(Found("mm"), Entries{"millimeter  (mm)"});
    EXPECT_EQ(Found("Mm"), Entries{"megameter  (Mm)"});
    EXPECT_EQ(Found("MM"), (Entries{"megameter  (Mm)", "millimeter  (mm)"}));
    EXPECT_EQ(Found("KM"), Entries{"kilometer  (km)"});
}

TEST_F(LocateSymbolsTest, TheCataloguesSpellingIsTriedToo) {
    using Entries = std::vector<std::string>;
    EXPECT_EQ(Found("kilometre"), Entries{"kilometer"});
    EXPECT_EQ(Found("METRE", TFindStyle::StartOfName),
              (Entries{"meter", "meter/second", "meter\xc2\xb2"}));
    EXPECT_EQ(Found("metre^2"), Entries{"meter\xc2\xb2"});
    EXPECT_EQ(Found("m2"), Entries{"meter\xc2\xb2  (m\xc2\xb2)"});
}

TEST_F(LocateSymbolsTest, EmptyKeyListsEveryUnitByName) {
    const TLocateResult result = SearchUnits(categories, "", TFindStyle::Anywhere);
    EXPECT_EQ(result.Matches.size(), 10u);
    for (const TLocateMatch& match : result.Matches) {
        EXPECT_EQ(match.Text.find("  ("), std::string::npos) << match.Text;
    }
}

TEST_F(LocateTest, OnlyAsciiLettersAreFolded) {
    EXPECT_TRUE(LocateMatches(LocateKey("\xc2\xb5m"), "\xc2\xb5meter", TFindStyle::Anywhere));
    EXPECT_FALSE(LocateMatches(LocateKey("\xc3\x89"), "\xc3\xa9t\xc3\xa9", TFindStyle::Anywhere));
    EXPECT_TRUE(
        LocateMatches(LocateKey("\xc3\xa9T"), "\xc3\xa9t\xc3\xa9", TFindStyle::StartOfName));
}

TEST_F(LocateTest, StatusLines) {
    EXPECT_EQ(UnitMatchesText(1, 1), "1 unit from 1 category is displayed.");
    EXPECT_EQ(UnitMatchesText(0, 0), "0 units from 0 categories are displayed.");
    EXPECT_EQ(UnitMatchesText(3, 2), "3 units from 2 categories are displayed.");
    EXPECT_EQ(CategoryMatchesText(1), "1 category is displayed.");
    const TLocateResult none = SearchUnits(categories, "zzz", TFindStyle::Anywhere);
    EXPECT_TRUE(none.Matches.empty());
    EXPECT_EQ(none.CategoryCount, 0);
    const TLocateResult cats = SearchCategories(categories, "e", TFindStyle::Anywhere);
    EXPECT_EQ(Texts(cats), (std::vector<std::string>{"Area", "Length", "Mine", "Speed"}));
    EXPECT_EQ(cats.Matches.front().Category, "Area");
}

TEST(ReplaceFirst, OnlyTheFirstOccurrence) {
    EXPECT_EQ(ReplaceFirst("Locate xxx", "xxx", "Unit"), "Locate Unit");
    EXPECT_EQ(ReplaceFirst("xxx xxx", "xxx", "a"), "a xxx");
    EXPECT_EQ(ReplaceFirst("none", "xxx", "a"), "none");
}

}  // namespace
}  // namespace quantora
