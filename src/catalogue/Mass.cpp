// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols MassSymbols[] = {
    {"quintal", "q"},
    {"kilogram", "kg|kgs|kilo|kilos|kilograms"},
    {"hectogram", "hg"},
    {"dekagram", "dag"},
    {"gram", "g|grams"},
    {"decigram", "dg"},
    {"centigram", "cg"},
    {"milligram", "mg"},
    {"microgram", "µg|μg|ug|mcg"},
    {"dalton", "Da|u|amu"},
    {"pound", "lb|lbs|pounds|lbm|pound mass|pound-mass"},
    {"ounce", "oz|ounces"},
    {"ton", "short ton|US ton|tn"},
    {"ton (long)", "long ton|imperial ton|UK ton"},
    {"ton (metric)", "metric ton"},
    // "t" is the tonne's own symbol.
    {"tonne", "t|tonnes"},
    {"hundredweight", "?cwt|short hundredweight"},
    {"hundredweight (UK)", "?cwt|long hundredweight"},
    // The 14-pound stone is the one people weigh themselves in.
    {"stone (UK)", "st"},
    {"troy pound", "lb t"},
    {"troy ounce", "ozt|oz t|troy oz"},
    {"carat", "ct"},
    {"grain", "gr|grains"},
    {"pennyweight", "dwt"},
};

void BuildMass(TCategories& categories) {
    using definition::foot;
    using definition::gravity;
    using definition::pound;
    TUnits& c = categories.Item(categories.AddCategory("Mass"));
    // Kilograms per grain (1/7000 pound) and per troy ounce of 480 grains.
    const long double grain = 64.79891e-6L;
    const long double troyOunce = 480 * grain;
    const long double hebrewTalent = 34.2L;
    const long double greekTalent = 20.4L;
    const long double gramsPerDenarius = 3.85L;
    c.AddUnit("quintal", "", 1000.0L / 1000 / 100);
    c.AddUnit("kilogram", "", 1000 / prefix::kilo);
    c.AddUnit("hectogram", "", 1000 / prefix::hecto);
    c.AddUnit("dekagram", "", 1000 / prefix::deka);
    c.AddUnit("gram", "", 1000);
    c.AddUnit("decigram", "", 1000 / prefix::deci);
    c.AddUnit("centigram", "", 1000 / prefix::centi);
    c.AddUnit("milligram", "", 1000 / prefix::milli);
    c.AddUnit("microgram", "", 1000 / prefix::micro);
    // "dyne" and "poundal" are the masses that weigh that force under standard gravity.
    c.AddUnit("dyne", "", gravity / 0.00001L);
    c.AddUnit("dalton", "", 1 / 1.66053906660e-27L);
    c.AddUnit("kip", "", 1 / (1000 * pound));
    c.AddUnit("pound", "", 1 / pound);
    c.AddUnit("ounce", "", 16 / pound);
    c.AddUnit("poundal", "", gravity / (pound * foot));
    c.AddUnit("slug", "", foot / (pound * gravity));
    c.AddUnit("ton", "", 1 / (2000 * pound));
    c.AddUnit("ton (long)", "", 1 / (2240 * pound));
    c.AddUnit("ton (metric)", "", 1000 / prefix::mega);
    c.AddUnit("hundredweight", "", 1 / (100 * pound));
    c.AddUnit("hundredweight (UK)", "", 1 / (112 * pound));
    c.AddUnit("quarter", "", 1 / (25 * pound));
    c.AddUnit("quarter (UK)", "", 1 / (28 * pound));
    c.AddUnit("stone", "", 1 / (12.5L * pound));
    c.AddUnit("stone (UK)", "", 1 / (14 * pound));
    c.AddUnit("tonne", "", 1000 / prefix::mega);
    c.AddUnit("troy pound", "", 1 / (12 * troyOunce));
    c.AddUnit("troy ounce", "", 1 / troyOunce);
    c.AddUnit("carat", "", 1000.0L * 5);
    c.AddUnit("grain", "", 1 / grain);
    c.AddUnit("pennyweight", "", 1 / (24 * grain));
    c.AddUnit("scruple", "", 1 / (20 * grain));
    c.AddUnit("talent (Biblical Hebrew)", "", 1000.0L / 1000 / hebrewTalent);
    c.AddUnit("mina (Biblical Hebrew)", "", 1000.0L / 1000 / hebrewTalent * 60);
    c.AddUnit("shekel (Biblical Hebrew)", "", 1000.0L / 1000 / hebrewTalent * 3000);
    c.AddUnit("bekah (Biblical Hebrew)", "", 1000.0L / 1000 / hebrewTalent * 6000);
    c.AddUnit("gerah (Biblical Hebrew)", "", 1000.0L / 1000 / hebrewTalent * 60000);
    c.AddUnit("talent (Biblical Greek)", "", 1000.0L / 1000 / greekTalent);
    c.AddUnit("mina (Biblical Greek)", "", 1000.0L / 1000 / greekTalent * 60);
    c.AddUnit("tetradrachma (Biblical Greek)", "", 1000.0L / 1000 / greekTalent * 1500);
    c.AddUnit("didrachma (Biblical Greek)", "", 1000.0L / 1000 / greekTalent * 3000);
    c.AddUnit("drachma (Biblical Greek)", "", 1000.0L / 1000 / greekTalent * 6000);
    c.AddUnit("denarius (Biblical Roman)", "", 1000 / gramsPerDenarius);
    c.AddUnit("assarion (Biblical Roman)", "", 1000 / gramsPerDenarius * 16);
    c.AddUnit("quadrans (Biblical Roman)", "", 1000 / gramsPerDenarius * 64);
    c.AddUnit("lepton (Biblical Roman)", "", 1000 / gramsPerDenarius * 128);
    categories.Symbols.Add(c.Name, MassSymbols);
}

}  // namespace quantora::builders
