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

void BuildTemperature(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Temperature", ConvertTemperature);
    AddTemperatureScales(c);
    c.Locked = true;
}

void BuildTemperatureInterval(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Temperature Interval", ConvertTemperatureInterval);
    AddTemperatureScales(c);
    c.Locked = true;
}

void BuildThermalExpansion(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Thermal Expansion", ConvertThermalExpansion);
    c.AddUnit("length/length/Celsius", "1/C", 1);
    c.AddUnit("length/length/Fahrenheit", "1/F", 2);
    c.AddUnit("length/length/Kelvin", "1/K", 3);
    c.AddUnit("length/length/Rankine", "1/R", 4);
    c.AddUnit("length/length/Réaumur", "1/r", 5);
    c.Locked = true;
}

}  // namespace quantora::builders
