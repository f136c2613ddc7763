// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

#include "engine/FormulaConverters.h"

namespace quantora::builders {

constexpr TUnitSymbols AngleSymbols[] = {
    {"degree", "°|deg|degrees"},
    {"radian", "rad|radians"},
    {"grad", "gon|gradian|grads"},
    {"minute", "′|'|arcmin|arcminute|arc minute"},
    {"second", "″|\"|arcsec|arcsecond|arc second"},
    {"revolution", "rev|revs"},
    {"percent grade", "%|percent"},
};

void BuildAngle(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Angle", ConvertAngle);
    c.AddUnit("degree", "", 1);
    c.AddUnit("sign", "", 1.0L / 30);
    c.AddUnit("radian", "", pi / 180);
    c.AddUnit("grad", "", 400.0L / 360);
    c.AddUnit("minute", "", 60);
    c.AddUnit("second", "", 60.0L * 60);
    c.AddUnit("mil", "", 1.0L / 360 * 6400);
    c.AddUnit("revolution", "", 1.0L / 360);
    c.AddUnit("circle", "", 1.0L / 360);
    c.AddUnit("turn", "", 1.0L / 360);
    c.AddUnit("quadrant", "", 1.0L / 360 * 4);
    c.AddUnit("right angle", "", 1.0L / 360 * 4);
    c.AddUnit("sextant", "", 1.0L / 360 * 6);
    c.AddUnit("octant", "", 1.0L / 360 * 8);
    c.AddUnit("point", "", 1.0L / 360 * 32);
    c.AddUnit("percent grade", "", -100);
    categories.Symbols.Add(c.Name, AngleSymbols);
}

constexpr TUnitSymbols AngularVelocitySymbols[] = {
    {"degree/second", "°/s|deg/s"},
    {"degree/minute", "°/min|deg/min"},
    {"radian/second", "rad/s"},
    {"radian/minute", "rad/min"},
    {"revolution/minute", "rpm|RPM|rev/min|r/min"},
    {"revolution/second", "rps|rev/s|r/s"},
    {"revolution/hour", "rph|rev/h"},
};

void BuildAngularVelocity(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Angular Velocity"));
    c.AddUnit("degree/day", "", 60.0L * 60 * 24);
    c.AddUnit("degree/hour", "", 60.0L * 60);
    c.AddUnit("degree/minute", "", 60);
    c.AddUnit("degree/second", "", 1);
    c.AddUnit("radian/day", "", pi / 180 * 60 * 60 * 24);
    c.AddUnit("radian/hour", "", pi / 180 * 60 * 60);
    c.AddUnit("radian/minute", "", pi / 180 * 60);
    c.AddUnit("radian/second", "", pi / 180);
    c.AddUnit("revolution/day", "", 1.0L / 360 * 60 * 60 * 24);
    c.AddUnit("revolution/hour", "", 1.0L / 360 * 60 * 60);
    c.AddUnit("revolution/minute", "", 1.0L / 360 * 60);
    c.AddUnit("revolution/second", "", 1.0L / 360);
    categories.Symbols.Add(c.Name, AngularVelocitySymbols);
}

}  // namespace quantora::builders
