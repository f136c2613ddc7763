// The symbol table of the built-in catalogue checked against the catalogue itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "catalogue/Catalogue.h"
#include "registry/Locate.h"
#include "registry/Registry.h"
#include "registry/UnitLookup.h"
#include "registry/UnitMatchText.h"
#include "settings/Config.h"

namespace quantora {
namespace {

class SymbolTable : public ::testing::Test {
  protected:
    SymbolTable() { BuildCatalogue(categories); }
    std::string Named(const std::string& category, const std::string& text) const {
        const int position = categories.FindCategory(category);
        EXPECT_GE(position, 1) << category;
        return testing::UnitMatchText(categories, position, text);
    }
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
        {"Area", "m²", "meter²"},
        {"Area", "m^2", "meter²"},
        {"Area", "m2", "meter²"},
        {"Area", "sq ft", "foot²"},
        {"Area", "square metres", "meter²"},
        {"Volume", "cu in", "inch³"},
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
        {"Temperature", "°F", "Fahrenheit"},
        {"Temperature", "degF", "Fahrenheit"},
        {"Temperature", "°C", "Celsius"},
        {"Temperature", "K", "Kelvin"},
        {"Temperature Interval", "Δ°F", "Fahrenheit"},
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
    const std::pair<const char*, const char*> cases[] = {
        {"mph", "mile/hour  (mph)"},
        {"km/h", "kilometer/hour  (km/h)"},
        {"kWh", "kilowatt-hour  (kWh)"},
        {"kilowatt hour", "kilowatt-hour  (kilowatt hour)"},
        {"°F", "Fahrenheit (Temperature)  (°F)"},
        {"lb", "pound  (lb)"},
        {"lb", "stilb"},
        {"metre", "meter"},
        {"litre", "liter (Volume)"},
        {"oz", "ounce (Mass)  (oz)"},
        {"oz", "ounce (Volume)  (oz)"},
        {"ounce", "ounce (Volume)"},
    };
    for (const auto& [text, entry] : cases) {
        std::vector<std::string> shown;
        for (const TLocateMatch& match : SearchUnits(categories, text, FindAnywhere).Matches) {
            shown.push_back(match.Text);
        }
        EXPECT_NE(std::find(shown.begin(), shown.end(), entry), shown.end())
            << text << " does not list " << entry;
    }
}

TEST_F(SymbolTable, EveryEntryOfTheFullListLeadsToOneUnit) {
    const TLocateResult all = SearchUnits(categories, "", FindAnywhere);
    std::set<std::string> texts;
    for (const TLocateMatch& match : all.Matches) {
        EXPECT_TRUE(texts.insert(match.Text).second) << match.Text << " twice";
        EXPECT_TRUE(LocateUnit(categories, match)) << match.Text;
    }
    EXPECT_EQ(all.Matches.size(), 728u);
    EXPECT_TRUE(texts.contains("second (Angle)") && texts.contains("second (Time)"));
    EXPECT_TRUE(texts.contains("kilometer"));
}

}  // namespace
}  // namespace quantora
