// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

#include "engine/FormulaConverters.h"

namespace quantora::builders {

constexpr TUnitSymbols FuelEfficiencySymbols[] = {
    {"miles/gallon", "?mpg|?MPG|US mpg|mpg US|mpg (US)"},
    {"miles/gallon (UK)", "?mpg|?MPG|UK mpg|imp mpg|mpg UK|mpg (UK)|mpg imp"},
    {"liters/10 kilometers", "L/10 km|L/10km|l/10km"},
    {"liters/100 kilometers", "L/100 km|L/100km|l/100km|l/100 km"},
    {"miles/liter", "mi/L|mpl"},
};

void BuildFuelEfficiency(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Fuel Efficiency", ConvertFuelEfficiency);
    c.AddUnit("miles/gallon", "", 1);
    c.AddUnit("miles/gallon (UK)", "", 2);
    c.AddUnit("liters/10 kilometers", "", 3);
    c.AddUnit("liters/100 kilometers", "", 4);
    c.AddUnit("miles/liter", "", 5);
    c.Locked = true;
    categories.Symbols.Add(c.Name, FuelEfficiencySymbols);
}

constexpr TUnitSymbols HVACEfficiencySymbols[] = {
    {"energy efficiency ratio", "EER"},
    {"coefficient of performance", "COP"},
    {"kilowatt/ton", "kW/ton|kW/TR"},
};

void BuildHVACEfficiency(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "HVAC Efficiency", ConvertHVACEfficiency);
    c.AddUnit("energy efficiency ratio", "", 1);
    c.AddUnit("coefficient of performance", "", 2);
    c.AddUnit("kilowatt/ton", "", 3);
    c.Locked = true;
    categories.Symbols.Add(c.Name, HVACEfficiencySymbols);
}

}  // namespace quantora::builders
