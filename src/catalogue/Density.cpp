// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

#include "engine/FormulaConverters.h"

namespace quantora::builders {

constexpr TUnitSymbols DensitySymbols[] = {
    {"gram/millimeter³", "g/mm³"},
    {"milligram/millimeter³", "mg/mm³"},
    {"kilogram/centimeter³", "kg/cm³"},
    {"gram/centimeter³", "g/cm³|g/cc|g/mL|g/ml"},
    {"milligram/centimeter³", "mg/cm³"},
    {"kilogram/meter³", "kg/m³|kg/cu m"},
    {"gram/meter³", "g/m³"},
    {"milligram/meter³", "mg/m³"},
    {"gram/liter", "g/L|g/l"},
    {"milligram/liter", "mg/L|mg/l"},
    {"microgram/liter", "µg/L|μg/L|ug/L"},
    {"pound/inch³", "lb/in³|lb/cu in"},
    {"ounce/inch³", "oz/in³"},
    {"pound/foot³", "lb/ft³|lb/cu ft|pcf"},
    {"ounce/foot³", "oz/ft³"},
    {"ton/yard³", "ton/yd³"},
    {"pound/gallon", "lb/gal|ppg"},
    {"ounce/gallon", "oz/gal"},
};

void BuildDensity(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Density"));
    // Pounds per inch³ in one gram per meter³, and inches³ in the US gallon.
    const long double poundPerInch3 = Cube(definition::inch) / (1000 * definition::pound);
    const long double inch3PerGallon = 231;
    c.AddUnit("gram/millimeter³", "", Cube(prefix::milli));
    c.AddUnit("milligram/millimeter³", "", Cube(prefix::milli) / prefix::milli);
    c.AddUnit("kilogram/centimeter³", "", Cube(prefix::centi) / prefix::kilo);
    c.AddUnit("gram/centimeter³", "", Cube(prefix::centi));
    c.AddUnit("milligram/centimeter³", "", Cube(prefix::centi) / prefix::milli);
    c.AddUnit("kilogram/meter³", "", 1 / prefix::kilo);
    c.AddUnit("gram/meter³", "", 1);
    c.AddUnit("milligram/meter³", "", 1 / prefix::milli);
    c.AddUnit("gram/liter", "", 1.0L / 1000);
    // Ends one rounding step off 1, so "gram/meter³" stays the base unit even when sorted.
    c.AddUnit("milligram/liter", "", 1 / prefix::milli / 1000);
    c.AddUnit("microgram/liter", "", 1 / prefix::micro / 1000);
    c.AddUnit("psi/1000 feet", "", poundPerInch3 * 12000);
    c.AddUnit("pound/inch³", "", poundPerInch3);
    c.AddUnit("ounce/inch³", "", poundPerInch3 * 16);
    c.AddUnit("pound/foot³", "", Cube(12) * poundPerInch3);
    c.AddUnit("ounce/foot³", "", Cube(12) * poundPerInch3 * 16);
    c.AddUnit("ton/yard³", "", Cube(36) * poundPerInch3 / 2000);
    c.AddUnit("pound/gallon", "", poundPerInch3 * inch3PerGallon);
    c.AddUnit("ounce/gallon", "", poundPerInch3 * 16 * inch3PerGallon);
    categories.Symbols.Add(c.Name, DensitySymbols);
}

constexpr TUnitSymbols HydrometerSymbols[] = {
    {"specific gravity (60°F/60°F)", "SG|specific gravity"},
    {"°API", "API|degAPI|API gravity"},
};

void BuildHydrometer(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Hydrometer", ConvertHydrometer);
    c.AddUnit("specific gravity (60°F/60°F)", "", 1);
    c.AddUnit("°API", "", 2);
    c.Locked = true;
    categories.Symbols.Add(c.Name, HydrometerSymbols);
}

}  // namespace quantora::builders
