// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

#include "engine/FormulaConverters.h"

namespace quantora::builders {
namespace {

// Temperatures and temperature differences share their scales and the scales' codes.
void AddTemperatureScales(TUnits& c) {
    c.AddUnit("Celsius", "", 1);
    c.AddUnit("Fahrenheit", "", 2);
    c.AddUnit("Kelvin", "", 3);
    c.AddUnit("Rankine", "", 4);
    c.AddUnit("Réaumur", "", 5);
}

}  // namespace

constexpr TUnitSymbols TemperatureSymbols[] = {
    // "º" (U+00BA) is the degree sign of Spanish and Portuguese keyboards; "℃" and "℉" are the
    // one-character signs of East Asian input, as is "K" (the Kelvin sign).
    {"Celsius", "°C|degC|deg C|C|centigrade|ºC|℃|degree Celsius|degrees Celsius|degrees C"},
    {"Fahrenheit", "°F|degF|deg F|F|ºF|℉|degree Fahrenheit|degrees Fahrenheit|degrees F"},
    {"Kelvin", "K|°K|ºK|K|degree Kelvin|degrees Kelvin"},
    {"Rankine", "°R|degR|R|ºR|degree Rankine|degrees Rankine"},
    {"Réaumur", "°Ré|°Re|Reaumur"},
};

void BuildTemperature(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Temperature", ConvertTemperature);
    AddTemperatureScales(c);
    c.Locked = true;
    categories.Symbols.Add(c.Name, TemperatureSymbols);
}

// Differences get their own symbols, so "°F" alone means a temperature.
constexpr TUnitSymbols TemperatureIntervalSymbols[] = {
    {"Celsius", "Δ°C|delta °C|delta C|ΔºC|delta degC"},
    {"Fahrenheit", "Δ°F|delta °F|delta F|ΔºF|delta degF"},
    {"Kelvin", "ΔK|delta K"},
    {"Rankine", "Δ°R|delta °R|delta R|ΔºR|delta degR"},
    {"Réaumur", "Δ°Ré|delta °Ré"},
};

void BuildTemperatureInterval(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Temperature Interval", ConvertTemperatureInterval);
    AddTemperatureScales(c);
    c.Locked = true;
    categories.Symbols.Add(c.Name, TemperatureIntervalSymbols);
}

constexpr TUnitSymbols ThermalExpansionSymbols[] = {
    {"length/length/Celsius", "1/°C|/°C"},   {"length/length/Fahrenheit", "1/°F|/°F"},
    {"length/length/Kelvin", "1/K|/K"},      {"length/length/Rankine", "1/°R|/°R"},
    {"length/length/Réaumur", "1/°Ré|/°Ré"},
};

void BuildThermalExpansion(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Thermal Expansion", ConvertThermalExpansion);
    c.AddUnit("length/length/Celsius", "1/C", 1);
    c.AddUnit("length/length/Fahrenheit", "1/F", 2);
    c.AddUnit("length/length/Kelvin", "1/K", 3);
    c.AddUnit("length/length/Rankine", "1/R", 4);
    c.AddUnit("length/length/Réaumur", "1/r", 5);
    c.Locked = true;
    categories.Symbols.Add(c.Name, ThermalExpansionSymbols);
}

}  // namespace quantora::builders
