// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols AreaSymbols[] = {
    {"kilometer²", "km²|sq km|square kilometer|sqkm"},
    {"hectometer²", "hm²"},
    {"dekameter²", "dam²"},
    {"meter²", "m²|sq m|square meter|square meters|sqm"},
    {"decimeter²", "dm²"},
    {"centimeter²", "cm²|sq cm|square centimeter|sqcm"},
    {"millimeter²", "mm²|sq mm|square millimeter|sqmm"},
    {"micrometer²", "µm²|μm²"},
    {"nanometer²", "nm²"},
    {"hectare", "ha|hectares"},
    {"are", "a"},
    {"barn", "b"},
    {"mile²", "mi²|sq mi|square mile|square miles|sqmi"},
    {"yard²", "yd²|sq yd|square yard|square yards|sqyd"},
    {"foot²", "ft²|sq ft|square foot|square feet|sqft"},
    {"inch²", "in²|sq in|square inch|square inches|sqin"},
    {"acre", "ac|acres"},
    {"chain²", "ch²"},
    {"rod²", "rd²"},
    {"circular mil", "cmil"},
};

void BuildArea(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Area"));
    // Areas in square meters, from the international foot of 1959.
    const long double squareFoot = Square(definition::foot);
    const long double squareInch = squareFoot / 144;
    const long double squareRod = Square(16.5L) * squareFoot;
    const long double acre = 43560 * squareFoot;
    // The arpent carré of Paris: (180 pieds du roi)², the pied being 144/443.296 meter.
    const long double arpent = Square(180 * 144 / 443.296L);
    c.AddUnit("kilometer²", "", 1 / Square(prefix::kilo));
    c.AddUnit("hectometer²", "", 1 / Square(prefix::hecto));
    c.AddUnit("dekameter²", "", 1 / Square(prefix::deka));
    c.AddUnit("meter²", "", 1);
    c.AddUnit("decimeter²", "", 1 / Square(prefix::deci));
    c.AddUnit("centimeter²", "", 1 / Square(prefix::centi));
    c.AddUnit("millimeter²", "", 1 / Square(prefix::milli));
    c.AddUnit("micrometer²", "", 1 / Square(prefix::micro));
    c.AddUnit("nanometer²", "", 1 / Square(prefix::nano));
    c.AddUnit("hectare", "", 0.0001L);
    c.AddUnit("are", "", 0.01L);
    c.AddUnit("barn", "", 1e28L);
    c.AddUnit("mile²", "", 1 / (Square(5280) * squareFoot));
    c.AddUnit("yard²", "", 1 / (9 * squareFoot));
    c.AddUnit("foot²", "", 1 / squareFoot);
    c.AddUnit("inch²", "", 1 / squareInch);
    c.AddUnit("township", "", 1 / (36 * 640 * acre));
    c.AddUnit("section", "", 1 / (640 * acre));
    c.AddUnit("acre", "", 1 / acre);
    c.AddUnit("rood", "", 1 / (acre / 4));
    c.AddUnit("chain²", "", 1 / (Square(66) * squareFoot));
    c.AddUnit("rod²", "", 1 / squareRod);
    c.AddUnit("perch²", "", 1 / squareRod);
    c.AddUnit("pole²", "", 1 / squareRod);
    c.AddUnit("arpent", "", 1 / arpent);
    c.AddUnit("homestead", "", 1 / (160 * acre));
    c.AddUnit("sabin", "", 1 / squareFoot);
    c.AddUnit("circular inch", "", 1 / (pi / 4 * squareInch));
    c.AddUnit("circular mil", "", 1 / (pi / 4 * Square(prefix::milli) * squareInch));
    categories.Symbols.Add(c.Name, AreaSymbols);
}

}  // namespace quantora::builders
