// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Lengths in meters: the international foot of 1959, the IAU astronomical unit and the
    // light year of a Julian year at c; the parsec is 648000/pi astronomical units.
    using definition::foot;
    const long double inch = foot / 12;
    const long double mile = 5280 * foot;
    const long double astronomicalUnit = 149597870700.0L;
    const long double parsec = 648000 / pi * astronomicalUnit;
    const long double lightYear = 365.25L * 86400 * definition::lightSpeed;
    // The point of desktop publishing: 1/72 inch.
    const long double point = inch / 72;
    // The arpent of Paris: 180 pieds du roi, the pied being 144/443.296 meter.
    const long double arpent = 180 * 144 / 443.296L;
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
    c.AddUnit("planck", "", 1 / 1.616255e-35L);
    c.AddUnit("mile", "", 1 / mile);
    c.AddUnit("furlong", "", 1 / (660 * foot));
    c.AddUnit("chain", "", 1 / (66 * foot));
    c.AddUnit("rod", "", 1 / (16.5L * foot));
    c.AddUnit("perch", "", 1 / (16.5L * foot));
    c.AddUnit("pole", "", 1 / (16.5L * foot));
    c.AddUnit("fathom", "", 1 / (6 * foot));
    c.AddUnit("yard", "", 1 / (3 * foot));
    c.AddUnit("foot", "", 1 / foot);
    c.AddUnit("link", "", 1 / (0.66L * foot));
    c.AddUnit("inch", "", 1 / inch);
    c.AddUnit("hand", "", 1 / (4 * inch));
    c.AddUnit("mil", "", 1 / (inch / 1000));
    c.AddUnit("megaparsec", "", 1 / (parsec * prefix::mega));
    c.AddUnit("kiloparsec", "", 1 / (parsec * prefix::kilo));
    c.AddUnit("parsec", "", 1 / parsec);
    c.AddUnit("light year", "", 1 / lightYear);
    c.AddUnit("astronomical unit", "", 1 / astronomicalUnit);
    c.AddUnit("league", "", 1 / (3 * mile));
    c.AddUnit("nautical mile", "", 1 / 1852.0L);
    c.AddUnit("arpent", "", 1 / arpent);
    c.AddUnit("pica", "", 1 / (12 * point));
    c.AddUnit("point", "", 1 / point);
    c.AddUnit("twip", "", 1 / (point / 20));
    // The Biblical lengths in inches, from a cubit of 18 and a long cubit of 21.
    c.AddUnit("long reed (Biblical)", "", 1 / (126 * inch));
    c.AddUnit("reed (Biblical)", "", 1 / (108 * inch));
    c.AddUnit("long cubit (Biblical)", "", 1 / (21 * inch));
    c.AddUnit("cubit (Biblical)", "", 1 / (18 * inch));
    c.AddUnit("span (Biblical)", "", 1 / (9 * inch));
    c.AddUnit("handbreadth (Biblical)", "", 1 / (3 * inch));
    c.AddUnit("fingerbreadth (Biblical)", "", 1 / (0.75L * inch));
    categories.Symbols.Add(c.Name, LengthSymbols);
}

}  // namespace quantora::builders
