// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols PressureSymbols[] = {
    {"megapascal", "MPa"},
    {"kilopascal", "kPa"},
    {"hectopascal", "hPa"},
    {"pascal", "Pa|pascals"},
    {"kilonewton/meter²", "kN/m²"},
    {"newton/meter²", "N/m²"},
    {"newton/centimeter²", "N/cm²"},
    {"newton/millimeter²", "N/mm²"},
    {"bar", "bars"},
    {"millibar", "mbar|mb"},
    {"microbar", "µbar|μbar|ubar"},
    {"atmosphere", "atm|atmospheres"},
    {"dyne/centimeter²", "dyn/cm²|barye"},
    {"kilogram/meter²", "kg/m²"},
    {"kilogram/centimeter²", "kg/cm²|kgf/cm²"},
    {"kilogram/millimeter²", "kg/mm²"},
    {"ton/foot²", "ton/ft²"},
    {"ton/inch²", "ton/in²"},
    {"pound/foot²", "lb/ft²|psf"},
    {"pound/inch²", "lb/in²"},
    {"kip/inch²", "ksi"},
    // Absolute pressure is what the category converts unless gauge is chosen.
    {"psi", "psia|PSIA"},
    {"centimeter mercury (0°C)", "cmHg|cm Hg|centimeter of mercury|cm of mercury"},
    {"millimeter mercury (0°C)", "mmHg|mm Hg|millimeter of mercury|mm of mercury"},
    {"micron mercury (0°C)", "µmHg|μmHg|umHg"},
    {"centimeter water (4°C)", "cmH2O|cm H2O|centimeter of water|cm of water"},
    {"millimeter water (4°C)", "mmH2O|mm H2O|millimeter of water|mm of water"},
    {"inch mercury (32°F)", "inHg|in Hg|inch of mercury|in of mercury"},
    {"inch water (60°F)", "inH2O|in H2O|inWC|inch of water|in of water"},
    {"foot water (60°F)", "ftH2O|ft H2O|foot of water|ft of water"},
};

void BuildPressure(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Pressure"));
    c.Traits.HasPressureTypes = true;
    // Units per pascal.
    const long double psi = Square(definition::inch) / definition::poundForce;
    const long double tonPerInch2 = psi / 2000;
    const long double kilogramPerMeter2 = 1 / definition::gravity;
    const long double torr = 760 / 101325.0L;
    // The conventional millimeter of mercury: 13.5951 g/cm³, mercury at 0 °C, under standard
    // gravity.
    const long double millimeterMercury = 1 / (13.5951L * definition::gravity);
    // Water at 60 °F has no defined density; this is the inch of water that NIST tables.
    const long double inchWater60F = 1 / 248.84L;
    c.AddUnit("megapascal", "", 1 / prefix::mega);
    c.AddUnit("kilopascal", "", 1 / prefix::kilo);
    c.AddUnit("hectopascal", "", 1 / prefix::hecto);
    c.AddUnit("pascal", "", 1);
    c.AddUnit("kilonewton/meter²", "", 1 / prefix::kilo);
    c.AddUnit("newton/meter²", "", 1);
    c.AddUnit("newton/centimeter²", "", Square(prefix::centi));
    c.AddUnit("newton/millimeter²", "", Square(prefix::milli));
    c.AddUnit("bar", "", 0.00001L);
    c.AddUnit("millibar", "", 0.01L);
    c.AddUnit("microbar", "", 10);
    c.AddUnit("atmosphere", "", 1 / 101325.0L);
    c.AddUnit("psi", "", psi);
    c.AddUnit("dyne/centimeter²", "", 10);
    c.AddUnit("kilogram/meter²", "", kilogramPerMeter2);
    c.AddUnit("kilogram/centimeter²", "", Square(prefix::centi) * kilogramPerMeter2);
    c.AddUnit("kilogram/millimeter²", "", Square(prefix::milli) * kilogramPerMeter2);
    c.AddUnit("ton/foot²", "", Square(12) * tonPerInch2);
    c.AddUnit("ton/inch²", "", tonPerInch2);
    c.AddUnit("pound/foot²", "", Square(12) * psi);
    c.AddUnit("pound/inch²", "", psi);
    c.AddUnit("kip/inch²", "", psi / 1000);
    c.AddUnit("torr", "", torr);
    c.AddUnit("centimeter mercury (0°C)", "", millimeterMercury / 10);
    c.AddUnit("millimeter mercury (0°C)", "", millimeterMercury);
    c.AddUnit("micron mercury (0°C)", "", millimeterMercury * 1000);
    c.AddUnit("centimeter water (4°C)", "", kilogramPerMeter2 / 10);
    c.AddUnit("millimeter water (4°C)", "", kilogramPerMeter2);
    c.AddUnit("inch mercury (32°F)", "", millimeterMercury / 25.4L);
    c.AddUnit("inch water (60°F)", "", inchWater60F);
    c.AddUnit("foot water (60°F)", "", inchWater60F / 12);
    categories.Symbols.Add(c.Name, PressureSymbols);
}

}  // namespace quantora::builders
