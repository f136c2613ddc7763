#include "catalogue/Builders.h"

namespace quantora::builders {

constexpr TUnitSymbols LengthSymbols[] = {
    {"kilometer", "km|kms|kilometers"},
    {"hectometer", "hm"},
    {"dekameter", "dam|decameter"},
    {"meter", "m|meters"},
    {"decimeter", "dm"},
    {"centimeter", "cm|centimeters"},
    {"millimeter", "mm|millimeters"},
    {"micrometer", "µm|μm|um|micron|microns"},
    {"nanometer", "nm"},
    {"angstrom", "Å|Å|ångström"},
    {"fermi", "fm|femtometer"},
    {"mile", "mi|miles"},
    {"furlong", "fur|furlongs"},
    {"chain", "ch"},
    {"rod", "rd"},
    {"fathom", "ftm|fathoms"},
    {"yard", "yd|yds|yards"},
    {"foot", "ft|feet"},
    {"inch", "in|inches"},
    {"hand", "hh|hands"},
    {"mil", "thou"},
    {"megaparsec", "Mpc"},
    {"kiloparsec", "kpc"},
    {"parsec", "pc"},
    {"light year", "ly|light-year|lightyear|light years"},
    {"astronomical unit", "au|AU"},
    {"league", "lea"},
    {"nautical mile", "nmi|NM|nautical miles"},
    {"point", "pt"},
};

void BuildLength(TCategories& categories) {
    TUnits& c = categories.Item(categories.AddCategory("Length"));
    // Imperial units derive from miles per meter; parsecs from the light year.
    const long double mile = 0.000621371192237L;
    const long double lightYear = 9460528404880000.0L;
    const long double lightYearsPerParsec = 3.261688071L;
    c.AddUnit("kilometer", "", 1 / prefix::kilo);
    c.AddUnit("hectometer", "", 1 / prefix::hecto);
    c.AddUnit("dekameter", "", 1 / prefix::deka);
    c.AddUnit("meter", "", 1);
    c.AddUnit("decimeter", "", 1 / prefix::deci);
    c.AddUnit("centimeter", "", 1 / prefix::centi);
    c.AddUnit("millimeter", "", 1 / prefix::milli);
    c.AddUnit("micrometer", "", 1 / prefix::micro);
    c.AddUnit("nanometer", "", 1 / prefix::nano);
    c.AddUnit("angstrom", "", 10000000000.0L);
    c.AddUnit("fermi", "", 1 / prefix::femto);
    c.AddUnit("planck", "", 1 / 1.6e-35L);
    c.AddUnit("mile", "", mile);
    c.AddUnit("furlong", "", mile * 8);
    c.AddUnit("chain", "", mile * 80);
    c.AddUnit("rod", "", mile * 320);
    c.AddUnit("perch", "", mile * 320);
    c.AddUnit("pole", "", mile * 320);
    c.AddUnit("fathom", "", mile * 880);
    c.AddUnit("yard", "", mile * 1760);
    c.AddUnit("foot", "", mile * 1760 * 3);
    c.AddUnit("link", "", mile * 8000);
    c.AddUnit("inch", "", mile * 1760 * 3 * 12);
    c.AddUnit("hand", "", mile * 1760 * 3 * 12 / 4);
    c.AddUnit("mil", "", mile * 1760 * 3 * 12 * 1000);
    c.AddUnit("megaparsec", "", 1 / lightYear / lightYearsPerParsec / prefix::mega);
    c.AddUnit("kiloparsec", "", 1 / lightYear / lightYearsPerParsec / prefix::kilo);
    c.AddUnit("parsec", "", 1 / lightYear / lightYearsPerParsec);
    c.AddUnit("light year", "", 1 / lightYear);
    c.AddUnit("astronomical unit", "", 1 / 149600000000.0L);
    c.AddUnit("league", "", mile / 3);
    c.AddUnit("nautical mile", "", 1 / 1852.0L);
    c.AddUnit("arpent", "", mile * 1760 * 3 / 192);
    c.AddUnit("pica", "", mile * 1760 * 3 * 12 * 6);
    c.AddUnit("point", "", mile * 1760 * 3 * 12 * 72);
    c.AddUnit("twip", "", mile * 1760 * 3 * 12 * 72 * 20);
    c.AddUnit("long reed (Biblical)", "", 0.312460942383L);
    c.AddUnit("reed (Biblical)", "", 0.364537766113L);
    c.AddUnit("long cubit (Biblical)", "", 1.8747656543L);
    c.AddUnit("cubit (Biblical)", "", 2.18722659668L);
    c.AddUnit("span (Biblical)", "", 4.37445319336L);
    c.AddUnit("handbreadth (Biblical)", "", 13.1233595801L);
    c.AddUnit("fingerbreadth (Biblical)", "", 52.4934383204L);
    categories.Symbols.Add(c.Name, LengthSymbols);
}

}  // namespace quantora::builders
