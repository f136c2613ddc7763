#include "catalogue/Builders.h"

namespace quantora::builders {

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
}

}  // namespace quantora::builders
