// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions through the catalogue's factors (value ÷ from-factor × to-factor, in extended
// precision): the figures a user checks the catalogue against, to 15 significant digits.
#include <gtest/gtest.h>

#include "CatalogueData.h"
#include "catalogue/Catalogue.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

struct Ratio {
    const char* Category;
    const char* From;
    const char* To;
    long double Expected;  // one From in To
};

const Ratio Ratios[] = {
    {"Length", "kilometer", "meter", 1000},
    {"Length", "mile", "yard", 1760},
    {"Length", "mile", "meter", 1609.344L},
    {"Length", "astronomical unit", "meter", 149597870700.0L},
    {"Length", "light year", "meter", 9460730472580800.0L},
    {"Length", "parsec", "astronomical unit", 206264.806247096L},
    {"Length", "arpent", "foot", 191.83428246305L},
    {"Area", "acre", "yard²", 4840},
    {"Area", "township", "acre", 23040},
    {"Area", "hectare", "meter²", 10000},
    {"Area", "acre", "meter²", 4046.8564224L},
    {"Area", "arpent", "acre", 0.844820751334096L},
    {"Volume", "gallon", "inch³", 231},
    {"Volume", "barrel", "gallon", 31.5L},
    {"Volume", "gallon (UK)", "liter", 4.54609L},
    {"Volume", "tablespoon (UK)", "milliliter", 17.7581640625L},
    {"Volume - Dry", "bushel", "liter", 35.23907016688L},
    {"Volume - Dry", "barrel", "bushel", 3.2812194827057L},
    {"Time", "year", "day", 365},
    {"Time", "hour", "minute", 60},
    {"Time", "tropical year", "day", 365.242190402L},
    {"Speed", "knot", "kilometer/hour", 1.852L},
    {"Speed", "mile/hour", "kilometer/hour", 1.609344L},
    {"Speed", "mach (at sea level)", "meter/second", 340.294L},
    {"Speed", "mach (SI standard)", "mile/hour", 660},
    {"Speed", "light", "meter/second", 299792458},
    {"Mass", "pound", "kilogram", 0.45359237L},
    {"Mass", "stone (UK)", "pound", 14},
    {"Mass", "carat", "gram", 0.2L},
    {"Mass", "troy ounce", "gram", 31.1034768L},
    {"Mass", "shekel (Biblical Hebrew)", "gram", 11.4L},
    {"Mass", "grain", "milligram", 64.79891L},
    {"Mass", "slug", "kilogram", 14.5939029372064L},
    {"Mass", "dalton", "kilogram", 1.6605390666e-27L},
    {"Density", "gram/centimeter³", "kilogram/meter³", 1000},
    {"Density", "pound/foot³", "kilogram/meter³", 16.0184633739601L},
    {"Force", "pound force", "newton", 4.4482216152605L},
    {"Force", "kilogram force", "newton", 9.80665L},
    {"Force", "joule/centimeter", "newton", 100},
    {"Energy", "kilowatt-hour", "joule", 3600000},
    {"Energy", "calorie (international table)", "joule", 4.1868L},
    {"Energy", "BTU (international table)", "joule", 1055.05585262L},
    {"Energy", "BTU (thermochemical)", "joule", 1054.35026448889L},
    {"Energy", "therm", "BTU (international table)", 100000},
    {"Energy", "foot-pound", "joule", 1.3558179483314L},
    {"Energy", "electron volt", "joule", 1.602176634e-19L},
    {"Power", "horsepower", "watt", 745.69987158227L},
    {"Power", "ton (refrigeration)", "BTU/hour (international table)", 12000},
    {"Power", "horsepower (boiler)", "watt", 9809.5L},
    {"Power", "pferdestärke (ps)", "watt", 735.49875L},
    {"Pressure", "atmosphere", "pascal", 101325},
    {"Pressure", "atmosphere", "psi", 14.6959487755134L},
    {"Pressure", "bar", "pascal", 100000},
    {"Pressure", "psi", "pascal", 6894.75729316836L},
    {"Pressure", "millimeter mercury (0°C)", "pascal", 133.322387415L},
    {"Pressure", "torr", "pascal", 133.322368421053L},
    {"Pressure", "inch mercury (32°F)", "pascal", 3386.388640341L},
    {"Flow", "gallon/minute", "liter/minute", 3.785411784L},
    {"Flow", "foot³/minute", "gallon/minute", 7.48051948051948L},
    {"Flow", "gallon (UK)/minute", "liter/minute", 4.54609L},
    {"Flow", "acre-foot/day", "foot³/hour", 1815},
    {"Acceleration", "gravitational", "meter/second²", 9.80665L},
    {"Acceleration", "foot/second²", "meter/second²", 0.3048L},
    {"Angle", "revolution", "degree", 360},
    {"Angle", "radian", "degree", 57.2957795130823L},
    {"Angle", "mil", "degree", 0.05625L},
    {"Angle", "point", "degree", 11.25L},
    {"Angle", "grad", "degree", 0.9L},
    {"Angular Velocity", "revolution/minute", "degree/second", 6},
    {"Angular Velocity", "radian/second", "revolution/minute", 9.54929658551372L},
    {"Luminance", "nit", "candela/meter²", 1},
    {"Luminance", "foot-lambert", "candela/meter²", 3.42625909963539L},
    {"Illumination", "foot-candle", "lux", 10.7639104167097L},
    {"Illumination", "phot", "lux", 10000},
    {"Data Storage", "kilobyte", "byte", 1024},
    {"Data Storage", "kilobyte (10^3 bytes)", "byte", 1000},
    {"Data Storage", "DVD (1 layer, 1 side)", "gigabyte", 4.37721610069275L},
    {"Data Storage", "DVD (1 layer, 1 side)", "gigabyte (10^9 bytes)", 4.7L},
    {"Data Storage", "floppy disk (3.5\", HD)", "byte", 1457664},
    {"Data Storage", "CD (74 minute)", "megabyte", 650.390625L},
    {"Data Transfer", "T1", "bit/second", 1544000},
    {"Data Transfer", "ethernet (fast)", "megabit/second", 100},
    {"Data Transfer", "modem (56k)", "byte/second", 5600},
    {"Data Transfer", "baud", "bit/second", 0.8L},
    {"Data Transfer", "SCSI (Ultra-3)", "megabyte/second", 160},
    {"Data Transfer", "OC3", "megabit/second", 155.52L},
    {"Data Transfer", "IDE (UDMA mode 3)", "megabyte/second", 44.4444444444444L},
    {"Data Transfer", "firewire (IEEE-1394)", "megabit/second", 393.216L},
    {"Dynamic Viscosity", "poise", "newton-second/meter²", 0.1L},
    {"Dynamic Viscosity", "centipoise", "millinewton-second/meter²", 1},
    {"Kinematic Viscosity", "centistoke", "millimeter²/second", 1},
    {"Kinematic Viscosity", "foot²/second", "stoke", 929.0304L},
    {"Capacitance", "statfarad", "farad", 1.11265005605362e-12L},
    {"Conductance", "statmho", "siemens", 1.11265005605362e-12L},
    {"Charge", "faraday", "coulomb", 96485.33212331L},
    {"Charge", "ampere-hour", "coulomb", 3600},
    {"Charge", "statcoulomb", "coulomb", 3.33564095198152e-10L},
    {"Thermal Conductivity", "watt/meter-K", "BTU-inch/hour-foot²-°F", 6.93347179851598L},
    {"Radiation - Activity", "curie", "becquerel", 37000000000.0L},
    {"Radiation - Activity", "rutherford", "becquerel", 1000000},
    {"Radiation - Exposure", "roentgen", "sievert", 0.00838L},
    {"Radiation - Exposure", "roentgen", "coulomb/kilogram", 0.000258L},
    {"Radiation - Exposure", "rem", "sievert", 0.01L},
    {"Radiation - Exposure", "millicurie of intensity hour", "roentgen", 8.38L},
    {"Radiation - Absorbed Dose", "rad", "gray", 0.01L},
    {"Specific Heat", "kilojoule/kilogram °K", "BTU/pound °F", 0.238845896627496L},
    {"Latent Heat", "BTU/pound", "kilojoule/kilogram", 2.326L},
    {"Latent Heat", "calorie/gram", "BTU/pound", 1.8L},
};

TEST(CatalogueRatios, OneUnitInAnother) {
    TCategories categories;
    BuildCatalogue(categories);
    for (const Ratio& ratio : Ratios) {
        SCOPED_TRACE(std::string(ratio.Category) + ": " + ratio.From + " -> " + ratio.To);
        const int position = categories.FindCategory(ratio.Category);
        ASSERT_GT(position, 0);
        const TUnits& category = categories.Item(position);
        const int from = category.FindUnit(ratio.From);
        const int to = category.FindUnit(ratio.To);
        ASSERT_GT(from, 0);
        ASSERT_GT(to, 0);
        const long double value = 1 / category.Unit(from).Factor * category.Unit(to).Factor;
        EXPECT_TRUE(testing::AgreesTo15Digits(value, ratio.Expected)) << testing::Digits(value);
    }
}

}  // namespace
}  // namespace quantora
