// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {
namespace {

// Square feet to the square meter.
constexpr long double feet2PerMeter2 = 1 / (definition::foot * definition::foot);
// 683 lumens to the watt at 555 nm, times 10000 centimeter² to the meter².
constexpr long double lumensPerWatt = 6830000.0L;

}  // namespace

constexpr TUnitSymbols LuminanceSymbols[] = {
    {"stilb", "sb"},
    {"candela/meter²", "cd/m²"},
    {"candela/centimeter²", "cd/cm²"},
    {"candela/foot²", "cd/ft²"},
    {"foot-lambert", "fL|ftL"},
    {"apostilb", "asb"},
};

void BuildLuminance(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Luminance"));
    c.AddUnit("stilb", "", 1);
    c.AddUnit("candela/meter²", "", 1 / Square(prefix::centi));
    c.AddUnit("candela/centimeter²", "", 1);
    c.AddUnit("candela/foot²", "", 1 / Square(prefix::centi) / feet2PerMeter2);
    c.AddUnit("lumen/meter²/steradian", "", 1 / Square(prefix::centi));
    c.AddUnit("lumen/centimeter²/steradian", "", 1);
    c.AddUnit("lumen/foot²/steradian", "", 1 / Square(prefix::centi) / feet2PerMeter2);
    c.AddUnit("watt/centimeter²/steradian (at 555 nm)", "",
              1 / Square(prefix::centi) / lumensPerWatt);
    c.AddUnit("nit", "", 1 / Square(prefix::centi));
    c.AddUnit("millinit", "", 1 / Square(prefix::centi) / prefix::milli);
    c.AddUnit("foot-lambert", "", pi / Square(prefix::centi) / feet2PerMeter2);
    c.AddUnit("lambert", "", pi);
    c.AddUnit("millilambert", "", pi / prefix::milli);
    c.AddUnit("apostilb", "", pi / Square(prefix::centi));
    c.AddUnit("blondel", "", pi / Square(prefix::centi));
    c.AddUnit("bril", "", pi / Square(prefix::centi) * 10000000);
    c.AddUnit("skot", "", pi / Square(prefix::centi) / prefix::milli);
    categories.Symbols.Add(c.Name, LuminanceSymbols);
}

constexpr TUnitSymbols IlluminationSymbols[] = {
    {"foot-candle", "fc|ftc|footcandle|foot candle"},
    {"lux", "lx"},
    {"phot", "ph"},
    {"lumen/meter²", "lm/m²"},
    {"lumen/centimeter²", "lm/cm²"},
    {"lumen/foot²", "lm/ft²"},
};

void BuildIllumination(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Illumination"));
    c.AddUnit("foot-candle", "", 1);
    c.AddUnit("meter-candle", "", feet2PerMeter2);
    c.AddUnit("centimeter-candle", "", Square(prefix::centi) * feet2PerMeter2);
    c.AddUnit("flame", "", 0.25L);
    c.AddUnit("lux", "", feet2PerMeter2);
    c.AddUnit("nox", "", feet2PerMeter2 / prefix::milli);
    c.AddUnit("phot", "", Square(prefix::centi) * feet2PerMeter2);
    c.AddUnit("lumen/meter²", "", feet2PerMeter2);
    c.AddUnit("lumen/centimeter²", "", Square(prefix::centi) * feet2PerMeter2);
    c.AddUnit("lumen/foot²", "", 1);
    c.AddUnit("watt/centimeter² (at 555 nm)", "", feet2PerMeter2 / lumensPerWatt);
    categories.Symbols.Add(c.Name, IlluminationSymbols);
}

}  // namespace quantora::builders
