// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

#include <initializer_list>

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

namespace {

// One flow unit of a volume: its name and the minutes of its period.
struct TFlow {
    const char* Name;
    long double Minutes;
};

constexpr long double perYear = 60.0L * 24 * 365;
constexpr long double perDay = 60.0L * 24;
constexpr long double perHour = 60;
constexpr long double perMinute = 1;
constexpr long double perSecond = 1.0L / 60;

// Adds the flow units of one volume, of which `perGallon` make one US gallon.
void AddFlows(TUnits& c, long double perGallon, std::initializer_list<TFlow> flows) {
    for (const TFlow& flow : flows) {
        c.AddUnit(flow.Name, "", perGallon * flow.Minutes);
    }
}

}  // namespace

void BuildFlow(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Flow"));
    // Per US gallon of 231 inch³ (3.785411784 liters); the UK gallon is 4.54609 liters.
    const long double cubicMeter = 0.003785411784L;
    const long double liter = cubicMeter * 1000;
    const long double ukGallon = liter / definition::ukGallonLiters;
    const long double cubicFoot = 231.0L / Cube(12);
    AddFlows(c, 1,
             {{"gallon/day", perDay},
              {"gallon/hour", perHour},
              {"gallon/minute", perMinute},
              {"gallon/second", perSecond}});
    AddFlows(c, ukGallon,
             {{"gallon (UK)/day", perDay},
              {"gallon (UK)/hour", perHour},
              {"gallon (UK)/minute", perMinute},
              {"gallon (UK)/second", perSecond}});
    AddFlows(c, 1.0L / 42,
             {{"barrel (oil)/day", perDay},
              {"barrel (oil)/hour", perHour},
              {"barrel (oil)/minute", perMinute},
              {"barrel (oil)/second", perSecond}});
    AddFlows(c, cubicFoot / 43560,
             {{"acre-foot/year", perYear}, {"acre-foot/day", perDay}, {"acre-foot/hour", perHour}});
    AddFlows(c, cubicFoot / 100,
             {{"hundred-foot³/day", perDay},
              {"hundred-foot³/hour", perHour},
              {"hundred-foot³/minute", perMinute}});
    AddFlows(c, 128,
             {{"ounce/hour", perHour}, {"ounce/minute", perMinute}, {"ounce/second", perSecond}});
    AddFlows(c, ukGallon * 160,
             {{"ounce (UK)/hour", perHour},
              {"ounce (UK)/minute", perMinute},
              {"ounce (UK)/second", perSecond}});
    AddFlows(c, liter,
             {{"liter/day", perDay},
              {"liter/hour", perHour},
              {"liter/minute", perMinute},
              {"liter/second", perSecond}});
    AddFlows(c, liter / prefix::milli,
             {{"milliliter/day", perDay},
              {"milliliter/hour", perHour},
              {"milliliter/minute", perMinute},
              {"milliliter/second", perSecond}});
    AddFlows(c, cubicMeter,
             {{"meter³/day", perDay},
              {"meter³/hour", perHour},
              {"meter³/minute", perMinute},
              {"meter³/second", perSecond}});
    AddFlows(c, cubicMeter / Cube(prefix::centi),
             {{"centimeter³/day", perDay},
              {"centimeter³/hour", perHour},
              {"centimeter³/minute", perMinute},
              {"centimeter³/second", perSecond}});
    AddFlows(c, cubicFoot / Cube(3),
             {{"yard³/hour", perHour}, {"yard³/minute", perMinute}, {"yard³/second", perSecond}});
    AddFlows(c, cubicFoot,
             {{"foot³/hour", perHour}, {"foot³/minute", perMinute}, {"foot³/second", perSecond}});
    AddFlows(c, 231,
             {{"inch³/hour", perHour}, {"inch³/minute", perMinute}, {"inch³/second", perSecond}});
    categories.Symbols.Add(c.Name, FlowSymbols);
}

}  // namespace quantora::builders
