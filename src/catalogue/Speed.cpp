// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols SpeedSymbols[] = {
    {"kilometer/hour", "km/h|kph|kmh|km/hr|kilometers per hour"},
    {"kilometer/minute", "km/min"},
    {"kilometer/second", "km/s"},
    {"meter/hour", "m/h"},
    {"meter/minute", "m/min"},
    {"meter/second", "m/s|meters per second"},
    {"centimeter/hour", "cm/h"},
    {"centimeter/minute", "cm/min"},
    {"centimeter/second", "cm/s"},
    {"mile/hour", "mph|mi/h|mi/hr|miles per hour"},
    {"mile/minute", "mi/min"},
    {"mile/second", "mi/s"},
    {"yard/hour", "yd/h"},
    {"yard/minute", "yd/min"},
    {"yard/second", "yd/s"},
    {"foot/hour", "ft/h"},
    {"foot/minute", "ft/min|fpm"},
    {"foot/second", "ft/s|fps"},
    {"knot", "kn|kt|knots|kts"},
    {"mach (SI standard)", "?mach|?Ma"},
    {"mach (at sea level)", "?mach|?Ma"},
    {"light", "c|speed of light"},
};

void BuildSpeed(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Speed"));
    // Speeds in meters per second, from the international foot of 1959.
    using definition::foot;
    const long double mile = 5280 * foot;
    c.AddUnit("kilometer/hour", "", 1 / prefix::kilo * 60 * 60);
    c.AddUnit("kilometer/minute", "", 1 / prefix::kilo * 60);
    c.AddUnit("kilometer/second", "", 1 / prefix::kilo);
    c.AddUnit("meter/hour", "", 60.0L * 60);
    c.AddUnit("meter/minute", "", 60);
    c.AddUnit("meter/second", "", 1);
    c.AddUnit("centimeter/hour", "", 1 / prefix::centi * 60 * 60);
    c.AddUnit("centimeter/minute", "", 1 / prefix::centi * 60);
    c.AddUnit("centimeter/second", "", 1 / prefix::centi);
    c.AddUnit("mile/hour", "", 60 * 60 / mile);
    c.AddUnit("mile/minute", "", 60 / mile);
    c.AddUnit("mile/second", "", 1 / mile);
    c.AddUnit("yard/hour", "", 60 * 60 / (3 * foot));
    c.AddUnit("yard/minute", "", 60 / (3 * foot));
    c.AddUnit("yard/second", "", 1 / (3 * foot));
    c.AddUnit("foot/hour", "", 60 * 60 / foot);
    c.AddUnit("foot/minute", "", 60 / foot);
    c.AddUnit("foot/second", "", 1 / foot);
    c.AddUnit("knot", "", 60.0L * 60 / 1852);
    // 660 miles per hour, near the speed of sound in the stratosphere.
    c.AddUnit("mach (SI standard)", "", 60 * 60 / (660 * mile));
    // The speed of sound at sea level in the standard atmosphere (15 °C).
    c.AddUnit("mach (at sea level)", "", 1 / 340.294L);
    c.AddUnit("light", "c", 1.0L / definition::lightSpeed);
    categories.Symbols.Add(c.Name, SpeedSymbols);
}

constexpr TUnitSymbols AccelerationSymbols[] = {
    {"meter/second²", "m/s²|m/s/s"},
    {"centimeter/second²", "cm/s²"},
    // Both name the standard gravity, so "g" is beyond doubt.
    {"gravitational", "g|gn|g0"},
    {"galileo", "Gal"},
    {"mile/second²", "mi/s²"},
    {"yard/second²", "yd/s²"},
    {"foot/second²", "ft/s²|ft/s/s"},
    {"inch/second²", "in/s²"},
};

void BuildAcceleration(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Acceleration"));
    const long double standardGravity = definition::gravity;
    const long double metersPerInch = definition::inch;
    c.AddUnit("meter/second²", "m/s²", 1);
    c.AddUnit("centimeter/second²", "cm/s²", 1 / prefix::centi);
    c.AddUnit("gravitational", "g", 1 / standardGravity);
    c.AddUnit("freefall", "g", 1 / standardGravity);
    c.AddUnit("galileo", "gal", 1 / prefix::centi);
    c.AddUnit("mile/second²", "mile/sec²", 1 / metersPerInch / 12 / 5280);
    c.AddUnit("yard/second²", "yard/sec²", 1 / metersPerInch / 12 / 3);
    c.AddUnit("foot/second²", "ft/sec²", 1 / metersPerInch / 12);
    c.AddUnit("inch/second²", "in/sec²", 1 / metersPerInch);
    categories.Symbols.Add(c.Name, AccelerationSymbols);
}

}  // namespace quantora::builders
