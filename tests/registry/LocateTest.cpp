#include <gtest/gtest.h>

#include "registry/Locate.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

class LocateTest : public ::testing::Test {
  protected:
    LocateTest() : categories(config) {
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
    TQXConfig config;
    TCategories categories;
};

TEST_F(LocateTest, EmptyOrBlankKeyListsEverything) {
    for (const char* text : {"", "   ", "\t"}) {
        const TLocateResult units = SearchUnits(categories, text, FindAnywhere);
        EXPECT_EQ(units.Names.size(), 8u);
        EXPECT_EQ(units.CategoryCount, 4);
        EXPECT_EQ(SearchCategories(categories, text, FindAnywhere).CategoryCount, 4);
    }
    EXPECT_EQ(UnitMatchesText(8, 4), "8 units from 4 categories are displayed.");
}

TEST_F(LocateTest, StartOfNameAgainstAnywhere) {
    const TLocateResult start = SearchUnits(categories, " MET ", FindStartOfName);
    EXPECT_EQ(start.Names, (std::vector<std::string>{"meter", "meter/second", "meter\xc2\xb2"}));
    EXPECT_EQ(start.CategoryCount, 3);
    const TLocateResult anywhere = SearchUnits(categories, "met", FindAnywhere);
    EXPECT_EQ(anywhere.Names.size(), 4u);  // kilometer too
}

TEST_F(LocateTest, NamesInTwoCategoriesAreListedTwiceAndFoundInTheFirst) {
    const TLocateResult result = SearchUnits(categories, "foot", FindAnywhere);
    EXPECT_EQ(result.Names, (std::vector<std::string>{"foot", "foot"}));
    EXPECT_EQ(result.CategoryCount, 2);
    const auto location = LocateUnit(categories, "FOOT");
    ASSERT_TRUE(location);
    EXPECT_EQ(location->Category, 1);
    EXPECT_EQ(location->Unit, 2);
    EXPECT_FALSE(LocateUnit(categories, "parsec"));
}

TEST_F(LocateTest, OnlyAsciiLettersAreFolded) {
    EXPECT_TRUE(LocateMatches(LocateKey("\xc2\xb5m"), "\xc2\xb5meter", FindAnywhere));
    EXPECT_FALSE(LocateMatches(LocateKey("\xc3\x89"), "\xc3\xa9t\xc3\xa9", FindAnywhere));
    EXPECT_TRUE(LocateMatches(LocateKey("\xc3\xa9T"), "\xc3\xa9t\xc3\xa9", FindStartOfName));
}

TEST_F(LocateTest, StatusLines) {
    EXPECT_EQ(UnitMatchesText(1, 1), "1 unit from 1 category is displayed.");
    EXPECT_EQ(UnitMatchesText(0, 0), "0 units from 0 categories are displayed.");
    EXPECT_EQ(UnitMatchesText(3, 2), "3 units from 2 categories are displayed.");
    EXPECT_EQ(CategoryMatchesText(1), "1 category is displayed.");
    const TLocateResult none = SearchUnits(categories, "zzz", FindAnywhere);
    EXPECT_TRUE(none.Names.empty());
    EXPECT_EQ(none.CategoryCount, 0);
    const TLocateResult cats = SearchCategories(categories, "e", FindAnywhere);
    EXPECT_EQ(cats.Names, (std::vector<std::string>{"Area", "Length", "Mine", "Speed"}));
}

TEST(ReplaceFirst, OnlyTheFirstOccurrence) {
    EXPECT_EQ(ReplaceFirst("Locate xxx", "xxx", "Unit"), "Locate Unit");
    EXPECT_EQ(ReplaceFirst("xxx xxx", "xxx", "a"), "a xxx");
    EXPECT_EQ(ReplaceFirst("none", "xxx", "a"), "none");
}

}  // namespace
}  // namespace quantora
