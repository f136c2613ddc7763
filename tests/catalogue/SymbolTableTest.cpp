// The symbol table of the built-in catalogue checked against the catalogue itself.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "catalogue/Catalogue.h"
#include "registry/Locate.h"
#include "registry/Registry.h"
#include "registry/UnitLookup.h"
#include "settings/Config.h"

namespace quantora {
namespace {

class SymbolTable : public ::testing::Test {
  protected:
    SymbolTable() : categories(config) { BuildCatalogue(categories); }
    // What `text` names in `category`: a unit's name, "?" and the choices, or "".
    std::string Named(const std::string& category, const std::string& text) const {
        const int position = categories.FindCategory(category);
        EXPECT_GE(position, 1) << category;
        const TUnitMatch match = MatchUnit(categories, position, text);
        if (match.Unit >= 1) {
            return categories.Item(position).Unit(match.Unit).Name;
        }
        std::string shown = match.Choices.empty() ? "" : "?";
        for (const std::string& choice : match.Choices) {
            shown += " " + choice;
        }
        return shown;
    }
    TQXConfig config;
    TCategories categories;
};

TEST_F(SymbolTable, EverySymbolNamesAUnitOfItsCategoryAndShadowsNoName) {
    ASSERT_GT(categories.Symbols.Entries().size(), 500u);
    std::set<std::tuple<std::string, std::string_view, std::string_view>> seen;
    for (const TSymbol& symbol : categories.Symbols.Entries()) {
        SCOPED_TRACE(symbol.Category + ": " + std::string(symbol.Unit) + " = " +
                     std::string(symbol.Text));
        EXPECT_FALSE(symbol.Text.empty());
        EXPECT_TRUE(seen.emplace(symbol.Category, symbol.Unit, symbol.Text).second)
            << "listed twice";
        const int category = categories.FindCategory(symbol.Category);
        ASSERT_GE(category, 1);
        const TUnits& units = categories.Item(category);
        EXPECT_GE(units.FindUnit(std::string(symbol.Unit)), 1);
        EXPECT_LT(units.FindUnit(std::string(symbol.Text)), 1) << "shadows a unit's name";
    }
}

TEST_F(SymbolTable, ASymbolOfSeveralUnitsIsMarkedAndAMarkedOneStandsForSeveral) {
    std::map<std::pair<std::string, std::string_view>, std::set<std::string_view>> units;
    for (const TSymbol& symbol : categories.Symbols.Entries()) {
        units[{symbol.Category, symbol.Text}].insert(symbol.Unit);
    }
    for (const TSymbol& symbol : categories.Symbols.Entries()) {
        const std::size_t count = units[{symbol.Category, symbol.Text}].size();
        EXPECT_EQ(symbol.Ambiguous, count > 1)
            << symbol.Category << ": \"" << symbol.Text << "\" of " << symbol.Unit << " stands for "
            << count << " units";
    }
}

TEST_F(SymbolTable, NamesPeopleTypeFindTheirUnits) {
    const struct {
        const char* category;
        const char* text;
        const char* unit;
    } cases[] = {
        {"Length", "km", "kilometer"},
        {"Length", "mi", "mile"},
        {"Length", "ft", "foot"},
        {"Length", "feet", "foot"},
        {"Length", "in", "inch"},
        {"Length", "inches", "inch"},
        {"Length", "yd", "yard"},
        {"Length", "metre", "meter"},
        {"Length", "kilometre", "kilometer"},
        {"Length", "nm", "nanometer"},
        {"Length", "NM", "nautical mile"},
        {"Area", "m\xc2\xb2", "meter\xc2\xb2"},
        {"Area", "m^2", "meter\xc2\xb2"},
        {"Area", "m2", "meter\xc2\xb2"},
        {"Area", "sq ft", "foot\xc2\xb2"},
        {"Area", "square metres", "meter\xc2\xb2"},
        {"Volume", "cu in", "inch\xc2\xb3"},
        {"Volume", "L", "liter"},
        {"Volume", "litre", "liter"},
        {"Volume", "mL", "milliliter"},
        {"Volume", "gal", "? gallon gallon (UK)"},
        {"Volume", "qt", "? quart quart (UK)"},
        {"Volume", "fl oz", "? ounce ounce (UK)"},
        {"Speed", "mph", "mile/hour"},
        {"Speed", "km/h", "kilometer/hour"},
        {"Speed", "kph", "kilometer/hour"},
        {"Speed", "m/s", "meter/second"},
        {"Speed", "kilometres per hour", "kilometer/hour"},
        {"Mass", "kg", "kilogram"},
        {"Mass", "g", "gram"},
        {"Mass", "lb", "pound"},
        {"Mass", "lbs", "pound"},
        {"Mass", "oz", "ounce"},
        {"Mass", "t", "? ton ton (long) ton (metric) tonne"},
        {"Energy", "kWh", "kilowatt-hour"},
        {"Energy", "KWH", "kilowatt-hour"},
        {"Energy", "kilowatt hour", "kilowatt-hour"},
        {"Energy", "J", "joule"},
        {"Energy", "BTU", "? BTU (international table) BTU (thermochemical)"},
        {"Power", "hp", "horsepower"},
        {"Power", "mW", "milliwatt"},
        {"Power", "MW", "megawatt"},
        {"Power", "mw", ""},
        {"Pressure", "psi", "psi"},
        {"Pressure", "kPa", "kilopascal"},
        {"Pressure", "KPA", "kilopascal"},
        {"Temperature",
         "\xc2\xb0"
         "F",
         "Fahrenheit"},
        {"Temperature", "degF", "Fahrenheit"},
        {"Temperature",
         "\xc2\xb0"
         "C",
         "Celsius"},
        {"Temperature", "K", "Kelvin"},
        {"Temperature Interval",
         "\xce\x94\xc2\xb0"
         "F",
         "Fahrenheit"},
        {"Data Storage", "B", "byte"},
        {"Data Storage", "b", "bit"},
        {"Data Storage", "KiB", "kilobyte"},
        {"Data Storage", "kB", "kilobyte (10^3 bytes)"},
        {"Data Storage", "MB", "? megabyte megabyte (10^6 bytes)"},
        {"Data Transfer", "Mbps", "megabit/second"},
        {"Time", "h", "hour"},
        {"Time", "min", "minute"},
        {"Angular Velocity", "rpm", "revolution/minute"},
        {"Numbers", "hex", "hexadecimal"},
        {"Fuel Efficiency", "L/100 km", "liters/100 kilometers"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Named(c.category, c.text), c.unit) << c.category << ": " << c.text;
    }
}

TEST_F(SymbolTable, LocateFindsWhatANewUserTypes) {
    const auto texts = [&](const char* text) {
        std::vector<std::string> shown;
        for (const TLocateMatch& match : SearchUnits(categories, text, FindAnywhere).Matches) {
            shown.push_back(match.Text);
        }
        return shown;
    };
    const auto contains = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(contains(texts("mph"), "mile/hour  (mph)"));
    EXPECT_TRUE(contains(texts("km/h"), "kilometer/hour  (km/h)"));
    EXPECT_TRUE(contains(texts("kWh"), "kilowatt-hour  (kWh)"));
    EXPECT_TRUE(contains(texts("kilowatt hour"), "kilowatt-hour  (kilowatt hour)"));
    EXPECT_TRUE(contains(texts("\xc2\xb0"
                               "F"),
                         "Fahrenheit (Temperature)  (\xc2\xb0"
                         "F)") ||
                contains(texts("\xc2\xb0"
                               "F"),
                         "Fahrenheit  (\xc2\xb0"
                         "F)"));
    EXPECT_TRUE(contains(texts("lb"), "pound  (lb)"));
    EXPECT_TRUE(contains(texts("lb"), "stilb"));
    EXPECT_TRUE(contains(texts("metre"), "meter"));
    EXPECT_TRUE(contains(texts("litre"), "liter (Volume)"));
    EXPECT_TRUE(contains(texts("oz"), "ounce (Mass)  (oz)"));
    EXPECT_TRUE(contains(texts("oz"), "ounce (Volume)  (oz)"));
    // Every entry leads to one unit: no two entries look alike.
    const std::vector<std::string> all = texts("");
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
    EXPECT_EQ(all.size(), 728u);
}

}  // namespace
}  // namespace quantora
