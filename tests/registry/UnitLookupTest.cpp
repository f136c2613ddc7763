// SPDX-License-Identifier: GPL-3.0-or-later
// A unit named by its name or a symbol, the case rule, ambiguous symbols and the closest names.
#include <gtest/gtest.h>

#include "registry/Registry.h"
#include "registry/UnitLookup.h"
#include "registry/UnitMatchText.h"

namespace quantora {
namespace {

constexpr TUnitSymbols PowerSymbols[] = {
    {"milliwatt", "mW"}, {"megawatt", "MW"}, {"kilowatt", "kW|kilowatts"}};
constexpr TUnitSymbols VolumeSymbols[] = {
    {"gallon", "?gal|US gal"}, {"gallon (UK)", "?gal|imp gal"}, {"liter", "L|l"}};

class UnitLookupTest : public ::testing::Test {
  protected:
    UnitLookupTest() {
        TUnits& power = categories.Item(categories.AddCategory("Power"));
        power.AddUnit("milliwatt", "", 1000);
        power.AddUnit("megawatt", "", 0.000001L);
        power.AddUnit("kilowatt", "", 0.001L);
        TUnits& volume = categories.Item(categories.AddCategory("Volume"));
        volume.AddUnit("liter", "", 1);
        volume.AddUnit("gallon", "", 0.264L);
        volume.AddUnit("gallon (UK)", "", 0.22L);
        volume.AddUnit("kiloliter", "", 0.001L);
        categories.Symbols.Add("Power", PowerSymbols);
        categories.Symbols.Add("Volume", VolumeSymbols);
    }
    std::string Named(int category, const char* text) {
        return testing::UnitMatchText(categories, category, text);
    }
    TCategories categories;
};

TEST_F(UnitLookupTest, NameThenSymbolInItsCaseThenAUniqueFoldedSymbol) {
    constexpr int Power = 1;
    constexpr int Volume = 2;
    const struct {
        int category;
        const char* text;
        const char* unit;
    } cases[] = {
        {Power, "MILLIWATT", "milliwatt"},
        {Power, "mW", "milliwatt"},
        {Power, "MW", "megawatt"},
        {Power, "mw", ""},  // not a guess between the two
        {Power, "KW", "kilowatt"},
        {Power, "Kilowatts", "kilowatt"},
        {Power, "L", ""},  // a symbol of another category
        {Volume, "l", "liter"},
        {Volume, "litre", "liter"},
        {Volume, "KILOLITRE", "kiloliter"},
        {Volume, "gal", "? gallon gallon (UK)"},
        {Volume, "GAL", "? gallon gallon (UK)"},
        {Volume, "imp gal", "gallon (UK)"},
        {Volume, "Imp Gal", "gallon (UK)"},
        {Volume, "", ""},
        {Volume, "pint", ""},
        {Volume, "  imp gal\t", "gallon (UK)"},  // blanks around a name
        {Volume, "gallons", "gallon"},
        {Volume, "Gallons (UK)", "gallon (UK)"},
        {Volume, "gals", "? gallon gallon (UK)"},  // the plural of a symbol asks as it does
        {Power, "milliwatts", "milliwatt"},
        {Power, "kilowatts per hour", ""},  // no slash to say as "per"
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Named(c.category, c.text), c.unit) << c.text;
        EXPECT_EQ(Fits(MatchUnit(categories, c.category, c.text)), *c.unit != '\0') << c.text;
    }
}

// Case tells prefixes and units apart; folding that would change what a letter means is refused.
TEST(UnitLookupFolding, NoFoldChangesAPrefixOrABit) {
    constexpr TUnitSymbols Symbols[] = {{"millisecond", "ms"},      {"meter", "m"},
                                        {"megabyte", "MB"},         {"kilobyte", "kB"},
                                        {"megapascal", "MPa"},      {"kilowatt-hour", "kWh"},
                                        {"gallon (UK)", "imp gal"}, {"mile/hour", "mph"}};
    TCategories categories;
    TUnits& units = categories.Item(categories.AddCategory("Mixed"));
    for (const TUnitSymbols& symbol : Symbols) {
        units.AddUnit(std::string(symbol.Unit), "", 1);
    }
    categories.Symbols.Add("Mixed", Symbols);
    const std::pair<const char*, const char*> cases[] = {
        {"Ms", ""},
        {"MS", "millisecond"},
        {"M", ""},
        {"mb", ""},
        {"Mb", ""},
        {"KB", "kilobyte"},
        {"kb", ""},
        {"mpa", ""},
        {"MPA", "megapascal"},
        {"kwh", "kilowatt-hour"},
        {"Kwh", ""},
        {"Imp Gal", "gallon (UK)"},
        {"IMP GAL", "gallon (UK)"},
        {"iMP gAL", ""},
        {"MPH", "mile/hour"},
    };
    for (const auto& [text, unit] : cases) {
        EXPECT_EQ(testing::UnitMatchText(categories, 1, text), unit) << text;
    }
}

TEST_F(UnitLookupTest, AUnitNamedLikeASymbolWins) {
    TUnits& volume = categories.Item(2);
    volume.AddUnit("gal", "", 0.3L);
    EXPECT_EQ(Named(2, "GAL"), "gal");
}

TEST_F(UnitLookupTest, ClosestNamesAndSymbols) {
    EXPECT_EQ(ClosestNames(categories, 2, "galon", 2), (std::vector<std::string>{"gallon", "gal"}));
    const std::vector<std::string> all = ClosestNames(categories, 0, "megawat", 3);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), "megawatt");
    EXPECT_EQ(ClosestNames(categories, 1, "mw", 5).front(), "MW");
    EXPECT_TRUE(ClosestNames(categories, 0, "xyzzy-quux", 5).empty());
    EXPECT_EQ(ClosestNames(categories, 0, " galon ", 1), (std::vector<std::string>{"gallon"}));
    EXPECT_EQ(ClosestCategoryNames(categories, "Volum", 3), (std::vector<std::string>{"Volume"}));
}

// A name far longer than any other gets no hint at all; so a hint never takes long.
TEST_F(UnitLookupTest, NoHintForANameFarLongerThanAny) {
    const std::string longest = "gallon (UK)";
    EXPECT_FALSE(ClosestNames(categories, 0, longest + "xxxxx", 5).empty());
    EXPECT_TRUE(ClosestNames(categories, 0, longest + std::string(9, 'x'), 5).empty());
    EXPECT_TRUE(ClosestNames(categories, 0, std::string(1000000, 'g'), 5).empty());
}

TEST(CatalogueSpelling, BritishSpellingsAndPowers) {
    const std::pair<const char*, const char*> cases[] = {
        {"metre", "meter"},     {"Kilometre/hour", "Kilometer/hour"},
        {"LITRES", "LITERS"},   {"m^2", "m²"},
        {"metre^3", "meter³"},  {"m2", "m²"},
        {"mm2/s", "mm²/s"},     {"cu in3", "cu in³"},
        {"T2", "T²"},           {"OC12", "OC12"},
        {"Zip 250", "Zip 250"}, {"2", "2"},
        {"m23", "m23"},         {"km/h", "km/h"},
    };
    for (const auto& [text, spelled] : cases) {
        EXPECT_EQ(CatalogueSpelling(text), spelled) << text;
    }
}

}  // namespace
}  // namespace quantora
