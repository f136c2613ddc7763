#include "catalogue/Builders.h"

namespace quantora::builders {

void BuildSpeed(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Speed"));
    const long double foot = 3.28083989501L;
    c.AddUnit("kilometer/hour", "", 1 / prefix::kilo * 60 * 60);
    c.AddUnit("kilometer/minute", "", 1 / prefix::kilo * 60);
    c.AddUnit("kilometer/second", "", 1 / prefix::kilo);
    c.AddUnit("meter/hour", "", 60.0L * 60);
    c.AddUnit("meter/minute", "", 60);
    c.AddUnit("meter/second", "", 1);
    c.AddUnit("centimeter/hour", "", 1 / prefix::centi * 60 * 60);
    c.AddUnit("centimeter/minute", "", 1 / prefix::centi * 60);
    c.AddUnit("centimeter/second", "", 1 / prefix::centi);
    c.AddUnit("mile/hour", "", foot / 5280 * 60 * 60);
    c.AddUnit("mile/minute", "", foot / 5280 * 60);
    c.AddUnit("mile/second", "", foot / 5280);
    c.AddUnit("yard/hour", "", foot / 3 * 60 * 60);
    c.AddUnit("yard/minute", "", foot / 3 * 60);
    c.AddUnit("yard/second", "", foot / 3);
    c.AddUnit("foot/hour", "", foot * 60 * 60);
    c.AddUnit("foot/minute", "", foot * 60);
    c.AddUnit("foot/second", "", foot);
    c.AddUnit("knot", "", 60.0L * 60 / 1852);
    c.AddUnit("mach (SI standard)", "", foot / 5280 * 60 * 60 / 660);
    c.AddUnit("mach (at sea level)", "", 1 / 331.46L);
    c.AddUnit("light", "c", 1.0L / 299792458);
}

void BuildAcceleration(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Acceleration"));
    const long double standardGravity = 9.80665L;
    const long double metersPerInch = 0.0254L;
    c.AddUnit("meter/second²", "m/s²", 1);
    c.AddUnit("centimeter/second²", "cm/s²", 1 / prefix::centi);
    c.AddUnit("gravitational", "g", 1 / standardGravity);
    c.AddUnit("freefall", "g", 1 / standardGravity);
    c.AddUnit("galileo", "gal", 1 / prefix::centi);
    c.AddUnit("mile/second²", "mile/sec²", 1 / metersPerInch / 12 / 5280);
    c.AddUnit("yard/second²", "yard/sec²", 1 / metersPerInch / 12 / 3);
    c.AddUnit("foot/second²", "ft/sec²", 1 / metersPerInch / 12);
    c.AddUnit("inch/second²", "in/sec²", 1 / metersPerInch);
}

}  // namespace quantora::builders
