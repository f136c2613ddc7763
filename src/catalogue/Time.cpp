// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols TimeSymbols[] = {
    {"year", "y|yr|yrs|years"},
    {"month", "mo|months"},
    {"week", "wk|weeks"},
    {"day", "d|days"},
    {"hour", "h|hr|hrs|hours"},
    {"minute", "min|mins|minutes"},
    {"second", "s|sec|secs|seconds"},
    {"millisecond", "ms"},
    {"microsecond", "µs|μs|us"},
    {"nanosecond", "ns"},
    {"picosecond", "ps"},
    {"femtosecond", "fs"},
    {"attosecond", "as"},
};

void BuildTime(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Time"));
    c.AddUnit("millennium", "", 1.0L / 365 / 1000);
    c.AddUnit("century", "", 1.0L / 365 / 100);
    c.AddUnit("decade", "", 1.0L / 365 / 10);
    c.AddUnit("leap year", "", 1.0L / 366);
    c.AddUnit("year", "", 1.0L / 365);
    // The astronomical years at epoch J2000.0, in days of 86400 seconds.
    c.AddUnit("sidereal year", "", 1 / 365.256363004L);
    c.AddUnit("tropical year", "", 1 / 365.242190402L);
    c.AddUnit("month", "", 1.0L / 30);
    c.AddUnit("fortnight", "", 1.0L / 7 / 2);
    c.AddUnit("week", "", 1.0L / 7);
    c.AddUnit("day", "", 1);
    c.AddUnit("hour", "", 24);
    c.AddUnit("minute", "", 24.0L * 60);
    c.AddUnit("second", "", 24.0L * 60 * 60);
    c.AddUnit("millisecond", "", 24.0L * 60 * 60 / prefix::milli);
    c.AddUnit("microsecond", "", 24.0L * 60 * 60 / prefix::micro);
    c.AddUnit("nanosecond", "", 24.0L * 60 * 60 / prefix::nano);
    c.AddUnit("picosecond", "", 24.0L * 60 * 60 / prefix::pico);
    c.AddUnit("femtosecond", "", 24.0L * 60 * 60 / prefix::femto);
    c.AddUnit("attosecond", "", 24.0L * 60 * 60 / prefix::atto);
    categories.Symbols.Add(c.Name, TimeSymbols);
}

}  // namespace quantora::builders
