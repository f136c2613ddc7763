#include "catalogue/Builders.h"

#include "engine/FormulaConverters.h"

namespace quantora::builders {

void BuildDensity(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Density"));
    const long double poundPerInch3 = 3.61272920001e-8L;
    const long double gallonsPerInch3 = 0.004329004329L;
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
    c.AddUnit("pound/gallon", "", poundPerInch3 / gallonsPerInch3);
    c.AddUnit("ounce/gallon", "", poundPerInch3 * 16 / gallonsPerInch3);
}

void BuildHydrometer(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Hydrometer", ConvertHydrometer);
    c.AddUnit("specific gravity (60°F/60°F)", "", 1);
    c.AddUnit("°API", "", 2);
    c.Locked = true;
}

}  // namespace quantora::builders
