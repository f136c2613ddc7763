// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols DynamicViscositySymbols[] = {
    {"newton-second/meter²", "Pa·s|Pa s|N·s/m²"},
    {"millinewton-second/meter²", "mPa·s|mPa s"},
    {"poise", "P"},
    {"centipoise", "cP|cps"},
};

void BuildDynamicViscosity(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Dynamic Viscosity"));
    const long double squareFoot = Square(definition::foot);
    const long double poundForceSecond = squareFoot / definition::poundForce;
    const long double poundalSecond = squareFoot / (definition::pound * definition::foot);
    c.AddUnit("newton-second/meter²", "", 1);
    c.AddUnit("millinewton-second/meter²", "", 1 / prefix::milli);
    c.AddUnit("dyne-second/centimeter²", "", 10);
    c.AddUnit("poise", "", 10);
    c.AddUnit("centipoise", "", 10 / prefix::centi);
    c.AddUnit("pound force-second/foot²", "", poundForceSecond);
    c.AddUnit("poundal-second/foot²", "", poundalSecond);
    c.AddUnit("gram/centimeter-second", "", 10);
    c.AddUnit("slug/foot-second", "", poundForceSecond);
    c.AddUnit("pound/foot-second", "", poundalSecond);
    categories.Symbols.Add(c.Name, DynamicViscositySymbols);
}

constexpr TUnitSymbols KinematicViscositySymbols[] = {
    {"stoke", "St|stokes"},          {"centistoke", "cSt|centistokes"}, {"meter²/second", "m²/s"},
    {"centimeter²/second", "cm²/s"}, {"millimeter²/second", "mm²/s"},   {"foot²/second", "ft²/s"},
};

void BuildKinematicViscosity(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Kinematic Viscosity"));
    c.AddUnit("stoke", "", 1);
    c.AddUnit("centistoke", "", 1 / prefix::centi);
    c.AddUnit("meter²/second", "", 0.0001L);
    // Ends one rounding step off 1, so "stoke" stays the base unit even when sorted.
    c.AddUnit("centimeter²/second", "", 0.0001L / Square(prefix::centi));
    c.AddUnit("millimeter²/second", "", 0.0001L / Square(prefix::milli));
    c.AddUnit("foot²/second", "", 0.0001L / Square(definition::foot));
    categories.Symbols.Add(c.Name, KinematicViscositySymbols);
}

}  // namespace quantora::builders
