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
    TUnits& c = categories.Item(categories.AddCategory("Mass"));
    const long double gramsPerPound = 453.59237L;
    const long double troyPound = 2.67922903577L;
    const long double grain = 15432.3583529L;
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
    c.AddUnit("dyne", "", 980665);
    c.AddUnit("dalton", "", 6.02217364335e26L);
    c.AddUnit("kip", "", 1000 / gramsPerPound / 1000);
    c.AddUnit("pound", "", 1000 / gramsPerPound);
    c.AddUnit("ounce", "", 1000 / gramsPerPound * 16);
    c.AddUnit("poundal", "", 70.9888484236L);
    c.AddUnit("slug", "", 0.0685217658568L);
    c.AddUnit("ton", "", 1000 / gramsPerPound / 2000);
    c.AddUnit("ton (long)", "", 1000 / gramsPerPound / 2240);
    c.AddUnit("ton (metric)", "", 1000 / prefix::mega);
    c.AddUnit("hundredweight", "", 1000 / gramsPerPound / 100);
    c.AddUnit("hundredweight (UK)", "", 1000 / gramsPerPound / 112);
    c.AddUnit("quarter", "", 1000 / gramsPerPound / 25);
    c.AddUnit("quarter (UK)", "", 1000 / gramsPerPound / 28);
    c.AddUnit("stone", "", 1000 / gramsPerPound / 12.5L);
    c.AddUnit("stone (UK)", "", 1000 / gramsPerPound / 14);
    c.AddUnit("tonne", "", 1000 / prefix::mega);
    c.AddUnit("troy pound", "", troyPound);
    c.AddUnit("troy ounce", "", troyPound * 12);
    c.AddUnit("carat", "", 1000.0L * 5);
    c.AddUnit("grain", "", grain);
    c.AddUnit("pennyweight", "", grain / 24);
    c.AddUnit("scruple", "", grain / 20);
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
