// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's search on the real catalogue: what a typed text finds, and what it must not.
#include "search/Search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "registry/Registry.h"
#include "search/CommonUnits.h"
#include "settings/Session.h"

namespace quantora::search {
namespace {

// A search with no settings file: a first start's result format, the C locale's separators.
class SearchTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("LC_ALL", "C.UTF-8", 1); }
    std::vector<std::string> Names(std::string_view query) {
        std::vector<std::string> names;
        for (const TResult& result : search_.Find(query)) {
            names.push_back(ResultName(result) + " | " + result.Conversion.Category);
        }
        return names;
    }
    TSearch search_{""};
};

TEST_F(SearchTest, ShortFormsConvertToTheUnitNamed) {
    const std::string speed = "60 mile/hour = 96.56064 kilometer/hour | Speed";
    for (const char* query : {"60 mph km/h", "60 mph to km/h", "60 mph in km/h",
                              "  60\tmph   in km/h ", "60 mile/hour kilometer/hour"}) {
        EXPECT_EQ(Names(query), std::vector<std::string>{speed}) << query;
    }
    // "in" is the inch too; a unit of several words is found whole.
    EXPECT_EQ(Names("5 in in cm"), std::vector<std::string>{"5 inch = 12.7 centimeter | Length"});
    EXPECT_EQ(Names("5 ft in"), std::vector<std::string>{"5 foot = 60 inch | Length"});
    EXPECT_EQ(Names("2 light years to km"),
              std::vector<std::string>{"2 light year = 1.892146095E13 kilometer | Length"});
}

TEST_F(SearchTest, OneUnitAloneAnswersWithTheUnitsMostWanted) {
    EXPECT_EQ(Names("100 °F"),
              (std::vector<std::string>{"100 Fahrenheit = 37.77777778 Celsius | Temperature",
                                        "100 Fahrenheit = 310.9277778 Kelvin | Temperature"}));
    const std::vector<std::string> feet = Names("5 ft");
    ASSERT_EQ(feet.size(), MaxResults);
    EXPECT_EQ(feet.front(), "5 foot = 1.524 meter | Length");
    // A symbol of units in two categories shows both.
    const std::vector<std::string> ounces = Names("1 oz");
    EXPECT_TRUE(std::any_of(ounces.begin(), ounces.end(),
                            [](const std::string& n) { return n.ends_with("| Mass"); }));
    EXPECT_TRUE(std::any_of(ounces.begin(), ounces.end(),
                            [](const std::string& n) { return n.ends_with("| Volume"); }));
}

TEST_F(SearchTest, NoiseFindsNothing) {
    for (const char* query :
         {"", " ", "60", "hello", "hello world", "mph km/h", "17 Dec", "3 Oct 2026", "2026-12-17",
          "12:30 pm", "60 mph furlongs/fortnightx", "60 mph kg", "the cat in the hat",
          "1 2 3 4 5 6 7 8 9 10 11", "5 ft ft ft ft ft ft ft ft ft ft", "x 5 ft"}) {
        EXPECT_TRUE(search_.Find(query).empty()) << query;
    }
}

TEST_F(SearchTest, LongAndStrangeTextsFindNothing) {
    EXPECT_TRUE(search_.Find("5 ft " + std::string(10000, 'x')).empty());
    EXPECT_TRUE(search_.Find(std::string(1000000, ' ') + "5 ft").empty());
    EXPECT_TRUE(search_.Find(std::string("5\0ft", 4)).empty());
    EXPECT_TRUE(search_.Find("5 \xff\xfe km").empty());
    // An input the evaluator refuses gives no result, not an error text.
    EXPECT_TRUE(search_.Find("5/0 ft m").empty());
}

TEST_F(SearchTest, AnIdConvertsAgainAndAForeignIdDoesNot) {
    const std::vector<TResult> found = search_.Find("60 mph km/h");
    ASSERT_EQ(found.size(), 1U);
    const std::string id = ConversionText(found.front().Conversion);
    const std::optional<TNamedConversion> conversion = ConversionOfText(id);
    ASSERT_TRUE(conversion);
    const std::optional<TResult> again = search_.Convert(*conversion);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Text, "96.56064");
    for (const char* foreign :
         {"", "Speed", "Speed\tmile/hour\tkilometer/hour", "a\tb\tc\td",
          "Speed\tmile/hour\tkilometer/hour\t60\tx", "Speed\tmile/hour\tgram\t60",
          "Speed\tmile/hour\tkilometer/hour\tx"}) {
        const std::optional<TNamedConversion> parsed = ConversionOfText(foreign);
        EXPECT_FALSE(parsed && search_.Convert(*parsed)) << foreign;
    }
}

TEST_F(SearchTest, ResultsFollowTheSettingsFileWhichStaysAsItWas) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quantora-search-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "quantora.ini";
    std::ofstream(file) << "[Quantora]\nIniVersion=2\nViewType=2\nPrecision=2\n";
    TSearch search(file.string());
    const std::vector<TResult> scientific = search.Find("60 mph km/h");
    ASSERT_EQ(scientific.size(), 1U);
    EXPECT_EQ(scientific.front().Text, "9.7E+001");
    // Read again once it changed.
    std::ofstream(file) << "[Quantora]\nIniVersion=2\nViewType=4\nPrecision=2\n\n";
    const std::vector<TResult> thousands = search.Find("6000 mph km/h");
    ASSERT_EQ(thousands.size(), 1U);
    EXPECT_EQ(thousands.front().Text, "9,656.06");
    std::ifstream in(file);
    std::ostringstream after;
    after << in.rdbuf();
    EXPECT_EQ(after.str(), "[Quantora]\nIniVersion=2\nViewType=4\nPrecision=2\n\n");
    std::filesystem::remove_all(folder);
}

TEST(CommonUnitsTest, EveryNameIsTheCatalogues) {
    const TSession session;
    for (const std::string_view category : CommonUnitCategories()) {
        const int position = session.Categories.FindCategory(std::string(category));
        ASSERT_GE(position, 1) << category;
        EXPECT_EQ(session.Categories.Item(position).Name, category);
        for (const std::string_view unit : CommonUnits(category)) {
            EXPECT_GE(session.Categories.Item(position).FindUnit(std::string(unit)), 1)
                << category << ": " << unit;
        }
    }
    EXPECT_TRUE(CommonUnits("Numbers").empty());
}

}  // namespace
}  // namespace quantora::search
