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
    const long double squareMile = 0.000000386102158542L;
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
    c.AddUnit("mile²", "", squareMile);
    c.AddUnit("yard²", "", Square(1760) * squareMile);
    c.AddUnit("foot²", "", Square(3) * Square(1760) * squareMile);
    c.AddUnit("inch²", "", Square(12) * Square(3) * Square(1760) * squareMile);
    c.AddUnit("township", "", Square(1760) * squareMile / 30.25L / 16 / 2.5L / 4 / 640 / 36);
    c.AddUnit("section", "", Square(1760) * squareMile / 30.25L / 16 / 2.5L / 4 / 640);
    c.AddUnit("acre", "", Square(1760) * squareMile / 30.25L / 16 / 2.5L / 4);
    c.AddUnit("rood", "", Square(1760) * squareMile / 30.25L / 16 / 2.5L);
    c.AddUnit("chain²", "", Square(1760) * squareMile / 30.25L / 16);
    c.AddUnit("rod²", "", Square(1760) * squareMile / 30.25L);
    c.AddUnit("perch²", "", Square(1760) * squareMile / 30.25L);
    c.AddUnit("pole²", "", Square(1760) * squareMile / 30.25L);
    c.AddUnit("arpent", "", Square(3) * Square(1760) * squareMile / 43500);
    c.AddUnit("homestead", "", squareMile / 0.25L);
    c.AddUnit("sabin", "", Square(3) * Square(1760) * squareMile);
    c.AddUnit("circular inch", "", Square(12) * Square(3) * Square(1760) * squareMile / (pi / 4));
    c.AddUnit("circular mil", "",
              Square(12) * Square(3) * Square(1760) * squareMile / (pi / 4 * prefix::micro));
    categories.Symbols.Add(c.Name, AreaSymbols);
}

}  // namespace quantora::builders
