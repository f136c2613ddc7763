#include "catalogue/Builders.h"

namespace quantora::builders {

void BuildFlow(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Flow"));
    const long double ukGallon = 0.832674133L;
    const long double cubicMeter = 0.003785411784L;
    const long double cubicYard = 0.004951131687L;
    const long double hundredFoot3PerHour = 0.080208333333L;
    c.AddUnit("gallon/day", "", 60.0L * 24);
    c.AddUnit("gallon/hour", "", 60);
    c.AddUnit("gallon/minute", "", 1);
    c.AddUnit("gallon/second", "", 1.0L / 60);
    c.AddUnit("gallon (UK)/day", "", ukGallon * 60 * 24);
    c.AddUnit("gallon (UK)/hour", "", ukGallon * 60);
    c.AddUnit("gallon (UK)/minute", "", ukGallon);
    c.AddUnit("gallon (UK)/second", "", ukGallon / 60);
    c.AddUnit("barrel (oil)/day", "", 1.0L / 42 * 60 * 24);
    c.AddUnit("barrel (oil)/hour", "", 1.0L / 42 * 60);
    c.AddUnit("barrel (oil)/minute", "", 1.0L / 42);
    c.AddUnit("barrel (oil)/second", "", 1.0L / 42 / 60);
    c.AddUnit("acre-foot/year", "", 1.61299859848476L);
    c.AddUnit("acre-foot/day", "", 0.004419174242424L);
    c.AddUnit("acre-foot/hour", "", 0.000184132260101L);
    c.AddUnit("hundred-foot³/day", "", 1.924999999992L);
    c.AddUnit("hundred-foot³/hour", "", hundredFoot3PerHour);
    c.AddUnit("hundred-foot³/minute", "", hundredFoot3PerHour / 60);
    c.AddUnit("ounce/hour", "", 128.0L * 60);
    c.AddUnit("ounce/minute", "", 128);
    c.AddUnit("ounce/second", "", 128.0L / 60);
    c.AddUnit("ounce (UK)/hour", "", ukGallon * 160 * 60);
    c.AddUnit("ounce (UK)/minute", "", ukGallon * 160);
    c.AddUnit("ounce (UK)/second", "", ukGallon * 160 / 60);
    c.AddUnit("liter/day", "", cubicMeter * 1000 * 60 * 24);
    c.AddUnit("liter/hour", "", cubicMeter * 1000 * 60);
    c.AddUnit("liter/minute", "", cubicMeter * 1000);
    c.AddUnit("liter/second", "", cubicMeter * 1000 / 60);
    c.AddUnit("milliliter/day", "", cubicMeter / prefix::milli * 1000 * 60 * 24);
    c.AddUnit("milliliter/hour", "", cubicMeter / prefix::milli * 1000 * 60);
    c.AddUnit("milliliter/minute", "", cubicMeter / prefix::milli * 1000);
    c.AddUnit("milliliter/second", "", cubicMeter / prefix::milli * 1000 / 60);
    c.AddUnit("meter³/day", "", cubicMeter * 60 * 24);
    c.AddUnit("meter³/hour", "", cubicMeter * 60);
    c.AddUnit("meter³/minute", "", cubicMeter);
    c.AddUnit("meter³/second", "", cubicMeter / 60);
    c.AddUnit("centimeter³/day", "", cubicMeter / Cube(prefix::centi) * 60 * 24);
    c.AddUnit("centimeter³/hour", "", cubicMeter / Cube(prefix::centi) * 60);
    c.AddUnit("centimeter³/minute", "", cubicMeter / Cube(prefix::centi));
    c.AddUnit("centimeter³/second", "", cubicMeter / Cube(prefix::centi) / 60);
    c.AddUnit("yard³/hour", "", cubicYard * 60);
    c.AddUnit("yard³/minute", "", cubicYard);
    c.AddUnit("yard³/second", "", cubicYard / 60);
    c.AddUnit("foot³/hour", "", Cube(3) * cubicYard * 60);
    c.AddUnit("foot³/minute", "", Cube(3) * cubicYard);
    c.AddUnit("foot³/second", "", Cube(3) * cubicYard / 60);
    c.AddUnit("inch³/hour", "", Cube(12) * Cube(3) * cubicYard * 60);
    c.AddUnit("inch³/minute", "", Cube(12) * Cube(3) * cubicYard);
    c.AddUnit("inch³/second", "", Cube(12) * Cube(3) * cubicYard / 60);
}

}  // namespace quantora::builders
