// SPDX-License-Identifier: GPL-3.0-or-later
// The symbol table of the built-in catalogue checked against the catalogue itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "catalogue/Catalogue.h"
#include "registry/Inflections.h"
#include "registry/Locate.h"
#include "registry/Names.h"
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
        {"Mass", "t", "tonne"},
        {"Energy", "kWh", "kilowatt-hour"},
        {"Energy", "KWH", "kilowatt-hour"},
        {"Energy", "kilowatt hour", "kilowatt-hour"},
        {"Energy", "J", "joule"},
        {"Energy", "BTU", "BTU (international table)"},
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
        // Plurals and inflections by rule.
        {"Volume", "gallons", "gallon"},
        {"Volume", "gallons (UK)", "gallon (UK)"},
        {"Volume", "pints", "pint"},
        {"Volume", "quarts", "quart"},
        {"Volume", "tablespoons", "tablespoon"},
        {"Volume", "cups", "cup"},
        {"Volume", "cubic feet", "foot³"},
        {"Volume", "fluid ounces", "ounce"},
        {"Mass", "milligrams", "milligram"},
        {"Mass", "tons", "ton"},
        {"Mass", "carats", "carat"},
        {"Mass", "troy ounces", "troy ounce"},
        {"Time", "milliseconds", "millisecond"},
        {"Time", "centuries", "century"},
        {"Length", "nanometers", "nanometer"},
        {"Length", "nanometres", "nanometer"},
        {"Length", "light years", "light year"},
        {"Length", "nautical miles", "nautical mile"},
        {"Energy", "kilojoules", "kilojoule"},
        {"Energy", "foot-pounds", "foot-pound"},
        {"Energy", "kilowatt-hours", "kilowatt-hour"},
        {"Pressure", "kilopascals", "kilopascal"},
        {"Pressure", "inches mercury (32°F)", "inch mercury (32°F)"},
        {"Data Storage", "kilobytes", "kilobyte"},
        {"Data Storage", "megabytes", "megabyte"},
        {"Data Storage", "megabytes (10^6 bytes)", "megabyte (10^6 bytes)"},
        {"Temperature", "kelvins", "Kelvin"},
        {"Speed", "kilometers/hour", "kilometer/hour"},
        {"Speed", "kilometres per hour", "kilometer/hour"},
        {"Speed", "miles per hour", "mile/hour"},
        {"Speed", "mile per hour", "mile/hour"},
        {"Force", "pounds force", "pound force"},
        {"Force", "pounds-force", "pound force"},
        {"Flow", "gallons per minute", "gallon/minute"},
        {"Fuel Efficiency", "miles per gallon", "miles/gallon"},
        {"Angle", "seconds", "second"},
        {"Time", "mins", "minute"},
        // Calories: two tables and the food calorie; "Cal" is the food calorie alone.
        {"Energy", "calorie",
         "? calorie (international table) calorie (thermochemical) calorie (nutritional)"},
        {"Energy", "calories",
         "? calorie (international table) calorie (thermochemical) calorie (nutritional)"},
        {"Energy", "kilocalories",
         "? kilocalorie (international table) kilocalorie (thermochemical)"},
        {"Energy", "cal", "? calorie (international table) calorie (thermochemical)"},
        {"Energy", "Cal", "calorie (nutritional)"},
        {"Energy", "kcal", "? kilocalorie (international table) kilocalorie (thermochemical)"},
        {"Energy", "BTUs", "BTU (international table)"},
        {"Energy", "btu", "BTU (international table)"},
        {"Energy", "Btu_th", "BTU (thermochemical)"},
        {"Power", "BTUH", "BTU/hour (international table)"},
        {"Power", "Btu/h", "BTU/hour (international table)"},
        // Bits are not bytes.
        {"Data Storage", "Mb", "megabit"},
        {"Data Storage", "Gb", "gigabit"},
        {"Data Storage", "Tb", "terabit"},
        {"Data Storage", "kbit", "kilobit"},
        {"Data Storage", "Mbit", "megabit"},
        {"Data Storage", "Gbit", "gigabit"},
        {"Data Storage", "mb", ""},
        // No folding changes a prefix.
        {"Time", "Ms", ""},
        {"Length", "M", ""},
        {"Length", "MM", "millimeter"},
        {"Power", "mw", ""},
        {"Pressure", "mpa", ""},
        {"Pressure", "MPA", "megapascal"},
        // Everyday spellings.
        {"Area", "sqft", "foot²"},
        {"Area", "sqm", "meter²"},
        {"Volume", "floz", "? ounce ounce (UK)"},
        {"Mass", "troy oz", "troy ounce"},
        {"Force", "pound-force", "pound force"},
        {"Energy", "ft·lbf", "foot-pound"},
        {"Energy", "ft-lbf", "foot-pound"},
        {"Energy", "ft lbf", "foot-pound"},
        {"Pressure", "psia", "psi"},
        {"Fuel Efficiency", "mpg UK", "miles/gallon (UK)"},
        {"Fuel Efficiency", "mpg", "? miles/gallon miles/gallon (UK)"},
        {"Temperature", "ºC", "Celsius"},
        {"Temperature", "℃", "Celsius"},
        {"Temperature", "℉", "Fahrenheit"},
        {"Temperature", "degrees Fahrenheit", "Fahrenheit"},
        {"Temperature Interval", "delta F", "Fahrenheit"},
        {"Angle", "'", "minute"},
        {"Angle", "\"", "second"},
        {"Length", " mile ", "mile"},
        {"Pressure", "inches of mercury", "inch mercury (32°F)"},
        {"Pressure", "mm of mercury", "millimeter mercury (0°C)"},
        {"Energy", "newton metres", "newton-meter"},
        {"Energy", "ft-lbs", "foot-pound"},
        {"Power", "tons of refrigeration", "ton (refrigeration)"},
        {"Power", "BTUs per hour", "BTU/hour (international table)"},
        {"Illumination", "footcandles", "foot-candle"},
        {"Mass", "lbm", "pound"},
        {"Temperature", "°c", "Celsius"},
        {"Temperature", "degrees C", "Celsius"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Named(c.category, c.text), c.unit) << c.category << ": " << c.text;
    }
}

// Every plural and "per" form of every name and symbol leads to its own unit, and reaches no unit
// that the name or symbol itself does not: no inflection makes a name ambiguous or means another.
TEST_F(SymbolTable, NoInflectionCollidesWithAnotherUnitsNameOrSymbol) {
    using TUnitKey = std::pair<int, std::string>;
    std::map<std::string, std::set<TUnitKey>> reached;  // a to z folded
    for (int c = 1; c <= categories.Count(); ++c) {
        for (int u = 1; u <= categories.Item(c).Count(); ++u) {
            const std::string& name = categories.Item(c).Unit(u).Name;
            reached[AsciiUpper(name)].emplace(c, name);
        }
    }
    for (const TSymbol& symbol : categories.Symbols.Entries()) {
        reached[AsciiUpper(symbol.Text)].emplace(categories.FindCategory(symbol.Category),
                                                 std::string(symbol.Unit));
    }
    std::size_t checked = 0;
    const auto check = [&](int c, const std::string& unit, std::string_view form,
                           const std::vector<std::string>& inflections) {
        std::set<TUnitKey> allowed = reached[AsciiUpper(form)];
        allowed.emplace(c, unit);
        for (const std::string& inflection : inflections) {
            SCOPED_TRACE(categories.Item(c).Name + ": " + std::string(form) + " -> " + inflection);
            for (const TUnitKey& other : reached[AsciiUpper(inflection)]) {
                EXPECT_TRUE(allowed.contains(other))
                    << "also names " << other.second << " of " << categories.Item(other.first).Name;
            }
            const std::string found = testing::UnitMatchText(categories, c, inflection);
            EXPECT_TRUE(found == unit ||
                        (found.starts_with("?") &&
                         (found + " ").find(" " + unit + " ") != std::string::npos))
                << found;
            ++checked;
        }
    };
    for (int c = 1; c <= categories.Count(); ++c) {
        for (int u = 1; u <= categories.Item(c).Count(); ++u) {
            const std::string& name = categories.Item(c).Unit(u).Name;
            check(c, name, name, NameInflections(name));
        }
    }
    for (const TSymbol& symbol : categories.Symbols.Entries()) {
        check(categories.FindCategory(symbol.Category), std::string(symbol.Unit), symbol.Text,
              SymbolInflections(symbol.Text));
    }
    EXPECT_GT(checked, 900u);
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
        {"gallons", "gallon (UK)"},
        {"miles per hour", "mile/hour"},
        {"kilometres per h", "kilometer/hour"},
    };
    for (const auto& [text, entry] : cases) {
        std::vector<std::string> shown;
        for (const TLocateMatch& match :
             SearchUnits(categories, text, TFindStyle::Anywhere).Matches) {
            shown.push_back(match.Text);
        }
        EXPECT_NE(std::find(shown.begin(), shown.end(), entry), shown.end())
            << text << " does not list " << entry;
    }
}

TEST_F(SymbolTable, EveryEntryOfTheFullListLeadsToOneUnit) {
    const TLocateResult all = SearchUnits(categories, "", TFindStyle::Anywhere);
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
