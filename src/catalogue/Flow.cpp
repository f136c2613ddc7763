#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols FlowSymbols[] = {
    {"gallon/day", "gpd|gal/d"},
    {"gallon/hour", "gph|gal/h"},
    {"gallon/minute", "gpm|gal/min"},
    {"gallon/second", "gal/s"},
    {"gallon (UK)/minute", "imp gal/min"},
    {"barrel (oil)/day", "bbl/d|bpd"},
    {"acre-foot/day", "ac-ft/d"},
    {"liter/day", "L/d|l/d"},
    {"liter/hour", "L/h|l/h"},
    {"liter/minute", "L/min|l/min|lpm"},
    {"liter/second", "L/s|l/s"},
    {"milliliter/minute", "mL/min|ml/min"},
    {"milliliter/second", "mL/s|ml/s"},
    {"meter³/day", "m³/d"},
    {"meter³/hour", "m³/h"},
    {"meter³/minute", "m³/min"},
    {"meter³/second", "m³/s|cumec"},
    {"centimeter³/minute", "cm³/min|cc/min"},
    {"centimeter³/second", "cm³/s|cc/s"},
    {"yard³/minute", "yd³/min"},
    {"foot³/hour", "ft³/h|cfh"},
    {"foot³/minute", "ft³/min|cfm|CFM"},
    {"foot³/second", "ft³/s|cfs|cusec"},
    {"inch³/minute", "in³/min"},
    {"inch³/second", "in³/s"},
};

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
    categories.Symbols.Add(c.Name, FlowSymbols);
}

}  // namespace quantora::builders
