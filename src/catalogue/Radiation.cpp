// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols RadiationActivitySymbols[] = {
    {"terabecquerel", "TBq"},
    {"gigabecquerel", "GBq"},
    {"megabecquerel", "MBq"},
    {"kilobecquerel", "kBq"},
    {"becquerel", "Bq"},
    {"millibecquerel", "mBq"},
    {"kilocurie", "kCi"},
    {"curie", "Ci"},
    {"millicurie", "mCi"},
    {"microcurie", "µCi|μCi|uCi"},
    {"nanocurie", "nCi"},
    {"picocurie", "pCi"},
    {"rutherford", "Rd"},
    {"disintegrations/second", "dps"},
    {"disintegrations/minute", "dpm"},
};

void BuildRadiationActivity(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Radiation - Activity"));
    const long double becquerelsPerCurie = 37000000000.0L;
    c.AddUnit("terabecquerel", "TBq", 1 / prefix::tera);
    c.AddUnit("gigabecquerel", "GBq", 1 / prefix::giga);
    c.AddUnit("megabecquerel", "MBq", 1 / prefix::mega);
    c.AddUnit("kilobecquerel", "kBq", 1 / prefix::kilo);
    c.AddUnit("becquerel", "Bq", 1);
    c.AddUnit("millibecquerel", "mBq", 1 / prefix::milli);
    c.AddUnit("kilocurie", "kCi", 1 / becquerelsPerCurie / prefix::kilo);
    c.AddUnit("curie", "Ci", 1 / becquerelsPerCurie);
    c.AddUnit("millicurie", "mCi", 1 / becquerelsPerCurie / prefix::milli);
    c.AddUnit("microcurie", "µCi", 1 / becquerelsPerCurie / prefix::micro);
    c.AddUnit("nanocurie", "", 1 / becquerelsPerCurie / prefix::nano);
    c.AddUnit("picocurie", "", 1 / becquerelsPerCurie / prefix::pico);
    c.AddUnit("rutherford", "", 1 / prefix::mega);
    c.AddUnit("disintegrations/second", "", 1);
    c.AddUnit("disintegrations/minute", "", 60);
    categories.Symbols.Add(c.Name, RadiationActivitySymbols);
}

constexpr TUnitSymbols RadiationExposureSymbols[] = {
    {"sievert", "Sv"},
    {"roentgen", "R"},
    {"millirem", "mrem"},
    {"coulomb/kilogram", "C/kg"},
    {"millicoulomb/kilogram", "mC/kg"},
    {"microcoulomb/kilogram", "µC/kg|μC/kg"},
};

void BuildRadiationExposure(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Radiation - Exposure"));
    // Exposure meets dose equivalent where one roentgen gives 8.38 millisieverts in tissue; the
    // historical Sievert unit, the gamma dose of a milligram of radium at 1 cm in one hour, is
    // 8.38 roentgens.
    const long double roentgen = 1 / (8.38L * prefix::milli);
    c.AddUnit("sievert", "", 1);
    c.AddUnit("millicurie of intensity hour", "", roentgen / 8.38L);
    c.AddUnit("roentgen", "", roentgen);
    c.AddUnit("tissue roentgen", "", roentgen);
    c.AddUnit("parker", "", roentgen);
    c.AddUnit("rep", "", roentgen);
    c.AddUnit("rem", "", 1 / prefix::centi);
    c.AddUnit("millirem", "", 1 / prefix::centi / prefix::milli);
    c.AddUnit("coulomb/kilogram", "", roentgen * 0.000258L);
    c.AddUnit("millicoulomb/kilogram", "", roentgen * 0.000258L / prefix::milli);
    c.AddUnit("microcoulomb/kilogram", "", roentgen * 0.000258L / prefix::micro);
    categories.Symbols.Add(c.Name, RadiationExposureSymbols);
}

constexpr TUnitSymbols RadiationAbsorbedDoseSymbols[] = {
    {"millirad", "mrad"}, {"kilogray", "kGy"},          {"gray", "Gy"},
    {"milligray", "mGy"}, {"microgray", "µGy|μGy|uGy"},
};

void BuildRadiationAbsorbedDose(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Radiation - Absorbed Dose"));
    c.AddUnit("rad", "", 1 / prefix::centi);
    c.AddUnit("millirad", "", 1 / prefix::centi / prefix::milli);
    c.AddUnit("kilogray", "", 1 / prefix::kilo);
    c.AddUnit("gray", "", 1);
    c.AddUnit("milligray", "", 1 / prefix::milli);
    c.AddUnit("microgray", "", 1 / prefix::micro);
    categories.Symbols.Add(c.Name, RadiationAbsorbedDoseSymbols);
}

}  // namespace quantora::builders
