// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions through the real catalogue and the real evaluator, named as the user sees them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "catalogue/Catalogue.h"
#include "engine/ConvertValue.h"
#include "engine/Format.h"
#include "engine/Parser.h"
#include "registry/Registry.h"
#include "settings/Session.h"

namespace quantora {
namespace {

// Fixture that converts through a real session's catalogue and parser. Tests change
// context_.Format, the pressure types or the parser's decimal character before calling Convert,
// and those settings stay for every later call in the same test.
class CatalogueConversion : public ::testing::Test {
  protected:
    // The text ConvertValue writes (a result or an error message) together with its return value.
    // The defaults, empty text and Ok false, are what Convert returns when the category name is
    // not found.
    struct TResult {
        std::string Text;
        bool Ok = false;
    };

    // Names are turned into positions here. FindCategory gives 1-based positions, and FindUnit's
    // result is also 1-based, so one is subtracted to get the zero-based unit indexes that
    // ConvertValue takes. The EXPECT checks record a bad name without stopping the loop that
    // called Convert.
    TResult Convert(const std::string& category, const std::string& from, const std::string& to,
                    const std::string& input) {
        // A position below 1 means the name is not in the catalogue. Returning early keeps Item
        // from being called with it, and the empty Text then fails the caller's comparison as
        // well.
        const int position = categories_.FindCategory(category);
        EXPECT_GE(position, 1) << category;
        if (position < 1) {
            return {};
        }
        const TUnits& units = categories_.Item(position);
        // An empty source name becomes -1, meaning "no source unit".
        // NothingToConvertGivesAnEmptyText shows that this yields an empty text, while
        // ConvertFractions still converts without one.
        const int source = from.empty() ? -1 : units.FindUnit(from) - 1;
        const int target = units.FindUnit(to) - 1;
        EXPECT_TRUE(from.empty() || source >= 0) << from;
        EXPECT_GE(target, 0) << to;
        TResult result;
        // On failure ConvertValue still writes into Text, putting the error message there and
        // returning false, as the FailureCases rows show.
        result.Ok = ConvertValue(context_, position, input, source, target, result.Text);
        return result;
    }

    TSession session_;
    // This is a reference into session_, so it must be declared after session_. Members are
    // initialized in declaration order, and an earlier declaration would bind it to an object not
    // yet constructed.
    TCategories& categories_ = session_.Categories;
    TParser parser_;
    // This depends on categories_ and parser_, which are declared above it for the same ordering
    // reason. The third member is value-initialized. With no Format assigned, results come out in
    // the AutoFormat layout that the tables' text column holds.
    TConvertContext context_{categories_, parser_, {}};
};

// One row layout serves the linear, formula and failure tables. An empty from leaves the
// conversion without a source unit (used by Fractions). In FailureCases, text holds the expected
// error message.
struct CatalogueCase {
    const char* category;
    const char* from;
    const char* to;
    const char* input;
    const char* text;     // AutoFormat
    // LinearCategoriesKeepFifteenDigits asserts this column is non-null. The formula and failure
    // tables set it to nullptr wherever no 15-digit check is made.
    const char* general;  // the value to 15 significant digits (every linear row has it)
};

// The figures a user checks the catalogue against: each factor's ratio to another unit, to the
// digits the window shows and to 15 significant digits.
const CatalogueCase LinearCases[] = {
    {"Length", "kilometer", "meter", "1", "1000", "1000"},
    {"Length", "mile", "yard", "1", "1760", "1760"},
    {"Length", "meter", "foot", "12*", "39.37007874", "39.3700787401575"},
    {"Length", "mile", "meter", "1", "1609.344", "1609.344"},
    {"Length", "astronomical unit", "meter", "1", "1.495978707E11", "149597870700"},
    {"Length", "light year", "meter", "1", "9.460730473E15", "9.4607304725808E15"},
    {"Length", "parsec", "astronomical unit", "1", "206264.8062", "206264.806247096"},
    {"Length", "arpent", "foot", "1", "191.8342825", "191.83428246305"},
    {"Area", "acre", "yard²", "1", "4840", "4840"},
    {"Area", "township", "acre", "1", "23040", "23040"},
    {"Area", "hectare", "meter²", "1", "10000", "10000"},
    {"Area", "acre", "meter²", "1", "4046.856422", "4046.8564224"},
    {"Area", "arpent", "acre", "1", "0.8448207513", "0.844820751334096"},
    {"Volume", "gallon", "inch³", "1", "231", "231"},
    {"Volume", "barrel", "gallon", "1", "31.5", "31.5"},
    {"Volume", "gallon (UK)", "liter", "1", "4.54609", "4.54609"},
    {"Volume", "tablespoon (UK)", "milliliter", "1", "17.75816406", "17.7581640625"},
    {"Volume - Dry", "bushel", "liter", "1", "35.23907017", "35.23907016688"},
    {"Volume - Dry", "barrel", "bushel", "1", "3.281219483", "3.2812194827057"},
    {"Time", "year", "day", "1", "365", "365"},
    {"Time", "hour", "minute", "1", "60", "60"},
    {"Time", "tropical year", "day", "1", "365.2421904", "365.242190402"},
    {"Speed", "knot", "kilometer/hour", "1", "1.852", "1.852"},
    {"Speed", "mile/hour", "kilometer/hour", "1", "1.609344", "1.609344"},
    {"Speed", "mach (at sea level)", "meter/second", "1", "340.294", "340.294"},
    {"Speed", "mach (SI standard)", "mile/hour", "1", "660", "660"},
    {"Speed", "light", "meter/second", "1", "299792458", "299792458"},
    {"Mass", "pound", "kilogram", "1", "0.45359237", "0.45359237"},
    {"Mass", "stone (UK)", "pound", "1", "14", "14"},
    {"Mass", "carat", "gram", "1", "0.2", "0.2"},
    {"Mass", "troy ounce", "gram", "1", "31.1034768", "31.1034768"},
    {"Mass", "shekel (Biblical Hebrew)", "gram", "1", "11.4", "11.4"},
    {"Mass", "grain", "milligram", "1", "64.79891", "64.79891"},
    {"Mass", "slug", "kilogram", "1", "14.59390294", "14.5939029372064"},
    {"Mass", "dalton", "kilogram", "1", "1.660539067E-27", "1.6605390666E-27"},
    {"Density", "gram/centimeter³", "kilogram/meter³", "1", "1000", "1000"},
    {"Density", "pound/foot³", "kilogram/meter³", "1", "16.01846337", "16.0184633739601"},
    {"Force", "pound force", "newton", "1", "4.448221615", "4.4482216152605"},
    {"Force", "kilogram force", "newton", "1", "9.80665", "9.80665"},
    {"Force", "joule/centimeter", "newton", "1", "100", "100"},
    {"Energy", "kilowatt-hour", "joule", "1", "3600000", "3600000"},
    {"Energy", "calorie (international table)", "joule", "1", "4.1868", "4.1868"},
    {"Energy", "BTU (international table)", "joule", "1", "1055.055853", "1055.05585262"},
    {"Energy", "BTU (thermochemical)", "joule", "1", "1054.350264", "1054.35026448889"},
    {"Energy", "therm", "BTU (international table)", "1", "100000", "100000"},
    {"Energy", "foot-pound", "joule", "1", "1.355817948", "1.3558179483314"},
    {"Energy", "electron volt", "joule", "1", "1.602176634E-19", "1.602176634E-19"},
    {"Power", "horsepower", "watt", "1", "745.6998716", "745.69987158227"},
    {"Power", "ton (refrigeration)", "BTU/hour (international table)", "1", "12000", "12000"},
    {"Power", "horsepower (boiler)", "watt", "1", "9809.5", "9809.5"},
    {"Power", "pferdestärke (ps)", "watt", "1", "735.49875", "735.49875"},
    {"Pressure", "atmosphere", "pascal", "1", "101325", "101325"},
    {"Pressure", "atmosphere", "psi", "1", "14.69594878", "14.6959487755134"},
    {"Pressure", "bar", "pascal", "1", "100000", "100000"},
    {"Pressure", "psi", "pascal", "1", "6894.757293", "6894.75729316836"},
    {"Pressure", "millimeter mercury (0°C)", "pascal", "1", "133.3223874", "133.322387415"},
    {"Pressure", "torr", "pascal", "1", "133.3223684", "133.322368421053"},
    {"Pressure", "inch mercury (32°F)", "pascal", "1", "3386.38864", "3386.388640341"},
    {"Flow", "gallon/minute", "liter/minute", "1", "3.785411784", "3.785411784"},
    {"Flow", "foot³/minute", "gallon/minute", "1", "7.480519481", "7.48051948051948"},
    {"Flow", "gallon (UK)/minute", "liter/minute", "1", "4.54609", "4.54609"},
    {"Flow", "acre-foot/day", "foot³/hour", "1", "1815", "1815"},
    {"Acceleration", "gravitational", "meter/second²", "1", "9.80665", "9.80665"},
    {"Acceleration", "foot/second²", "meter/second²", "1", "0.3048", "0.3048"},
    {"Angle", "revolution", "degree", "1", "360", "360"},
    {"Angle", "radian", "degree", "1", "57.29577951", "57.2957795130823"},
    {"Angle", "mil", "degree", "1", "0.05625", "0.05625"},
    {"Angle", "point", "degree", "1", "11.25", "11.25"},
    {"Angle", "grad", "degree", "1", "0.9", "0.9"},
    {"Angle", "right angle", "degree", "1", "90", "90"},
    {"Angular Velocity", "revolution/minute", "degree/second", "1", "6", "6"},
    {"Angular Velocity", "radian/second", "revolution/minute", "1", "9.549296586",
     "9.54929658551372"},
    {"Luminance", "nit", "candela/meter²", "1", "1", "1"},
    {"Luminance", "foot-lambert", "candela/meter²", "1", "3.4262591", "3.42625909963539"},
    {"Illumination", "foot-candle", "lux", "1", "10.76391042", "10.7639104167097"},
    {"Illumination", "phot", "lux", "1", "10000", "10000"},
    {"Data Storage", "kilobyte", "byte", "1", "1024", "1024"},
    {"Data Storage", "kilobyte (10^3 bytes)", "byte", "1", "1000", "1000"},
    {"Data Storage", "DVD (1 layer, 1 side)", "gigabyte", "1", "4.377216101", "4.37721610069275"},
    {"Data Storage", "DVD (1 layer, 1 side)", "gigabyte (10^9 bytes)", "1", "4.7", "4.7"},
    {"Data Storage", "floppy disk (3.5\", HD)", "byte", "1", "1457664", "1457664"},
    {"Data Storage", "CD (74 minute)", "megabyte", "1", "650.390625", "650.390625"},
    {"Data Transfer", "T1", "bit/second", "1", "1544000", "1544000"},
    {"Data Transfer", "ethernet (fast)", "megabit/second", "1", "100", "100"},
    {"Data Transfer", "modem (56k)", "byte/second", "1", "5600", "5600"},
    {"Data Transfer", "baud", "bit/second", "1", "0.8", "0.8"},
    {"Data Transfer", "SCSI (Ultra-3)", "megabyte/second", "1", "160", "160"},
    {"Data Transfer", "OC3", "megabit/second", "1", "155.52", "155.52"},
    {"Data Transfer", "IDE (UDMA mode 3)", "megabyte/second", "1", "44.44444444",
     "44.4444444444444"},
    {"Data Transfer", "firewire (IEEE-1394)", "megabit/second", "1", "393.216", "393.216"},
    {"Dynamic Viscosity", "poise", "newton-second/meter²", "1", "0.1", "0.1"},
    {"Dynamic Viscosity", "centipoise", "millinewton-second/meter²", "1", "1", "1"},
    {"Kinematic Viscosity", "centistoke", "millimeter²/second", "1", "1", "1"},
    {"Kinematic Viscosity", "foot²/second", "stoke", "1", "929.0304", "929.0304"},
    {"Capacitance", "statfarad", "farad", "1", "1.112650056E-12", "1.11265005605362E-12"},
    {"Conductance", "statmho", "siemens", "1", "1.112650056E-12", "1.11265005605362E-12"},
    {"Charge", "faraday", "coulomb", "1", "96485.33212", "96485.33212331"},
    {"Charge", "ampere-hour", "coulomb", "1", "3600", "3600"},
    {"Charge", "statcoulomb", "coulomb", "1", "3.335640952E-10", "3.33564095198152E-10"},
    {"Thermal Conductivity", "watt/meter-K", "BTU-inch/hour-foot²-°F", "1", "6.933471799",
     "6.93347179851598"},
    {"Radiation - Activity", "curie", "becquerel", "1", "3.7E10", "37000000000"},
    {"Radiation - Activity", "rutherford", "becquerel", "1", "1000000", "1000000"},
    {"Radiation - Exposure", "roentgen", "sievert", "1", "0.00838", "0.00838"},
    {"Radiation - Exposure", "roentgen", "coulomb/kilogram", "1", "0.000258", "0.000258"},
    {"Radiation - Exposure", "rem", "sievert", "1", "0.01", "0.01"},
    {"Radiation - Exposure", "millicurie of intensity hour", "roentgen", "1", "8.38", "8.38"},
    {"Radiation - Absorbed Dose", "rad", "gray", "1", "0.01", "0.01"},
    {"Specific Heat", "kilojoule/kilogram °K", "BTU/pound °F", "1", "0.2388458966",
     "0.238845896627496"},
    {"Latent Heat", "BTU/pound", "kilojoule/kilogram", "1", "2.326", "2.326"},
    {"Latent Heat", "calorie/gram", "BTU/pound", "1", "1.8", "1.8"},
};

// Each row runs under the fixture's default format, so text must match the AutoFormat output
// exactly. For example, a light year prints as 9.460730473E15, rounded from 9.4607304725808E15.
// Note that the input "12*" evaluates as 12, so 12 meters gives 39.37007874 feet.
TEST_F(CatalogueConversion, LinearCategoriesGiveTheirTexts) {
    for (const CatalogueCase& c : LinearCases) {
        SCOPED_TRACE(testing::Message()
                     << c.category << ": " << c.input << " " << c.from << " to " << c.to);
        const TResult result = Convert(c.category, c.from, c.to, c.input);
        EXPECT_EQ(result.Text, c.text);
        EXPECT_TRUE(result.Ok);
    }
}

// This compares values rather than layouts. Each result is printed in Scientific with 15 digits,
// read back with strtold and reprinted with FormatGeneral. The comparison therefore depends only
// on the digits, e.g. 1 curie gives 37000000000 here, though its AutoFormat text is 3.7E10.
TEST_F(CatalogueConversion, LinearCategoriesKeepFifteenDigits) {
    // Scientific with 15 digits carries the digits the catalogue's factors set (value ÷
    // from-factor × to-factor, in extended precision).
    context_.Format = TNumberFormat{TViewType::Scientific, 15, ".", ","};
    for (const CatalogueCase& c : LinearCases) {
        SCOPED_TRACE(testing::Message() << c.category << ": " << c.from << " to " << c.to);
        // ASSERT stops the test on a null row rather than comparing a std::string against a null
        // pointer.
        ASSERT_NE(c.general, nullptr);
        const TResult result = Convert(c.category, c.from, c.to, c.input);
        // strtold reads the text correctly only because the format above uses "." as its decimal
        // character.
        EXPECT_EQ(FormatGeneral(std::strtold(result.Text.c_str(), nullptr), "."), c.general);
    }
}

// These are categories converted by formulas, by number-base parsing or by fractions rather than
// by ratio factors, so only texts are checked. The Fractions rows pass an empty from. "3/" is
// completed to 3, while "1E" in Numbers stays hexadecimal 1E = 30.
const CatalogueCase FormulaCases[] = {
    {"Temperature", "Celsius", "Fahrenheit", "100", "212", nullptr},
    {"Temperature", "Celsius", "Kelvin", "100", "373.15", nullptr},
    {"Temperature", "Celsius", "Rankine", "100", "671.67", nullptr},
    {"Temperature", "Celsius", "Réaumur", "100", "80", nullptr},
    {"Temperature", "Fahrenheit", "Celsius", "-40", "-40", nullptr},
    {"Temperature", "Kelvin", "Rankine", "0", "0", nullptr},
    {"Temperature", "Rankine", "Kelvin", "491.67", "273.15", nullptr},
    {"Temperature Interval", "Celsius", "Fahrenheit", "10", "18", nullptr},
    {"Temperature Interval", "Celsius", "Kelvin", "10", "10", nullptr},
    {"Temperature Interval", "Rankine", "Kelvin", "9", "5", nullptr},
    {"Thermal Expansion", "length/length/Fahrenheit", "length/length/Celsius", "1", "1.8", nullptr},
    {"Fuel Efficiency", "miles/gallon", "liters/100 kilometers", "0", "0", nullptr},
    {"Fuel Efficiency", "liters/100 kilometers", "miles/gallon", "10", "23.52145833", nullptr},
    {"HVAC Efficiency", "energy efficiency ratio", "kilowatt/ton", "12", "1", nullptr},
    {"HVAC Efficiency", "kilowatt/ton", "energy efficiency ratio", "0", "0", nullptr},
    {"Hydrometer", "°API", "specific gravity (60°F/60°F)", "10", "1", nullptr},
    {"Hydrometer", "specific gravity (60°F/60°F)", "°API", "1", "10", nullptr},
    {"Angle", "percent grade", "degree", "100", "45", nullptr},
    {"Angle", "degree", "percent grade", "45", "100", nullptr},
    {"Angle", "percent grade", "percent grade", "50", "50", nullptr},
    {"Numbers", "hexadecimal", "decimal", "ff", "255", nullptr},
    {"Numbers", "hexadecimal", "binary", "ff", "11111111", nullptr},
    {"Numbers", "hexadecimal", "octal", "ff", "377", nullptr},
    {"Numbers", "hexadecimal", "Roman numeral", "ff", "CCLV", nullptr},
    {"Numbers", "hexadecimal", "base-36", "ff", "73", nullptr},
    {"Numbers", "decimal", "Roman numeral", "1999", "MCMXCIX", nullptr},
    {"Numbers", "Roman numeral", "decimal", "mcmxcix", "1999", nullptr},
    // Numbers input is never completed: "1E" is not a decimal number.
    {"Numbers", "hexadecimal", "decimal", "1E", "30", nullptr},
    {"Fractions", "", "fraction", "0.375", "3/8", nullptr},
    {"Fractions", "", "mixed number", "1.375", "1+3/8", nullptr},
    {"Fractions", "", "mixed number", "1+3/8", "1+3/8", nullptr},
    {"Fractions", "", "fraction", "6/2", "3", nullptr},
    {"Fractions", "", "decimal number", "3/8", "0.375", nullptr},
    {"Fractions", "", "fraction", "3/", "3", nullptr},
};

// The formulas' constants, each the exact value of its definition.
const CatalogueCase FormulaDigitCases[] = {
    {"Temperature", "Fahrenheit", "Kelvin", "32", "273.15", "273.15"},
    {"Temperature", "Rankine", "Kelvin", "491.67", "273.15", "273.15"},
    {"Temperature", "Réaumur", "Celsius", "1", "1.25", "1.25"},
    {"Temperature Interval", "Fahrenheit", "Kelvin", "9", "5", "5"},
    {"Fuel Efficiency", "miles/gallon (UK)", "miles/gallon", "1", "0.8326741846",
     "0.832674184628989"},
    {"Fuel Efficiency", "liters/100 kilometers", "miles/gallon", "1", "235.2145833",
     "235.214583333333"},
    {"Fuel Efficiency", "miles/liter", "miles/gallon", "1", "3.785411784", "3.785411784"},
    {"HVAC Efficiency", "coefficient of performance", "energy efficiency ratio", "1", "3.412141633",
     "3.41214163312794"},
    {"HVAC Efficiency", "energy efficiency ratio", "coefficient of performance", "1",
     "0.2930710702", "0.293071070172222"},
};

// The two passes must run in this order. The first uses the default format to check the shown
// texts, and the second switches context_.Format to Scientific 15. Since Format persists in the
// fixture, swapping the loops would run the text checks under Scientific.
TEST_F(CatalogueConversion, FormulaConstantsKeepFifteenDigits) {
    for (const CatalogueCase& c : FormulaDigitCases) {
        SCOPED_TRACE(testing::Message() << c.category << ": " << c.from << " to " << c.to);
        EXPECT_EQ(Convert(c.category, c.from, c.to, c.input).Text, c.text);
    }
    // From here on, every Convert call in this test prints 15 significant digits in scientific
    // form.
    context_.Format = TNumberFormat{TViewType::Scientific, 15, ".", ","};
    for (const CatalogueCase& c : FormulaDigitCases) {
        SCOPED_TRACE(testing::Message() << c.category << ": " << c.from << " to " << c.to);
        const TResult result = Convert(c.category, c.from, c.to, c.input);
        EXPECT_EQ(FormatGeneral(std::strtold(result.Text.c_str(), nullptr), "."), c.general);
    }
}

// Each formula row must give its text with Ok true. For example, 10 liters/100 kilometers gives
// 23.52145833 miles/gallon, and 45 degrees gives 100 percent grade.
TEST_F(CatalogueConversion, FormulaCategoriesGiveTheirTexts) {
    for (const CatalogueCase& c : FormulaCases) {
        SCOPED_TRACE(testing::Message()
                     << c.category << ": " << c.input << " " << c.from << " to " << c.to);
        const TResult result = Convert(c.category, c.from, c.to, c.input);
        EXPECT_EQ(result.Text, c.text);
        EXPECT_TRUE(result.Ok);
    }
}

// On failure the message replaces the result and Ok is false. An unbalanced "2)", a dangling "("
// and "1e4000", beyond long double's range, all give the same parse message. Range checks name
// their limits, and "1/0" is an invalid expression.
const CatalogueCase FailureCases[] = {
    {"Length", "meter", "foot", "2)", "invalid or incomplete expression", nullptr},
    {"Length", "meter", "foot", "12*(", "invalid or incomplete expression", nullptr},
    {"Length", "meter", "foot", "1e4000", "invalid or incomplete expression", nullptr},
    {"Angle", "percent grade", "degree", "101", "percent values must be between 0 and 100",
     nullptr},
    {"Angle", "degree", "percent grade", "90", "source value must be >= 0 and < 90 degrees",
     nullptr},
    {"Angle", "degree", "percent grade", "-5", "source value must be >= 0 and < 90 degrees",
     nullptr},
    {"Hydrometer", "°API", "specific gravity (60°F/60°F)", "-131.5", "result too large", nullptr},
    {"Numbers", "binary", "decimal", "12", "invalid binary number", nullptr},
    {"Numbers", "base-16", "decimal", "G", "invalid base-16 number", nullptr},
    {"Numbers", "decimal", "Roman numeral", "1000000", "result too large", nullptr},
    {"Fractions", "", "fraction", "1/0", "invalid or incomplete expression", nullptr},
};

// The trace names only category and input, which is enough to tell these rows apart.
TEST_F(CatalogueConversion, FailuresGiveTheirMessages) {
    for (const CatalogueCase& c : FailureCases) {
        SCOPED_TRACE(testing::Message() << c.category << ": " << c.input);
        const TResult result = Convert(c.category, c.from, c.to, c.input);
        EXPECT_EQ(result.Text, c.text);
        EXPECT_FALSE(result.Ok);
    }
}

// Empty input is not an error: the text is empty and Ok is true. An empty source name gives source
// -1, which also leaves the text empty. Ok is not checked for that call.
TEST_F(CatalogueConversion, NothingToConvertGivesAnEmptyText) {
    EXPECT_EQ(Convert("Length", "meter", "foot", "").Text, "");
    EXPECT_TRUE(Convert("Length", "meter", "foot", "").Ok);
    EXPECT_EQ(Convert("Length", "", "foot", "5").Text, "");
}

// A pressure row carries the input and output pressure types that are set on the context before
// converting.
struct PressureCase {
    TPressureType in;
    TPressureType out;
    const char* from;
    const char* to;
    const char* input;
    const char* text;
};

TEST_F(CatalogueConversion, PressureConvertsBetweenAbsoluteAndGauge) {
    // Between types, one atmosphere is added or removed, expressed in the target unit. For
    // example, 1 bar absolute is 100 kilopascal, and 100 − 101.325 gives -1.325 kilopascal gauge.
    // Likewise, 0 pascal gauge becomes 14.69594878 psi absolute.
    const PressureCase cases[] = {
        {TPressureType::Absolute, TPressureType::Absolute, "atmosphere", "atmosphere", "1", "1"},
        {TPressureType::Gauge, TPressureType::Gauge, "atmosphere", "atmosphere", "1", "1"},
        {TPressureType::Absolute, TPressureType::Gauge, "atmosphere", "atmosphere", "1", "0"},
        {TPressureType::Absolute, TPressureType::Gauge, "atmosphere", "atmosphere", "3", "2"},
        {TPressureType::Gauge, TPressureType::Absolute, "atmosphere", "atmosphere", "0", "1"},
        // The atmosphere is added in the target unit.
        {TPressureType::Gauge, TPressureType::Absolute, "pascal", "psi", "0", "14.69594878"},
        {TPressureType::Gauge, TPressureType::Absolute, "bar", "bar", "0", "1.01325"},
        {TPressureType::Absolute, TPressureType::Gauge, "bar", "kilopascal", "1", "-1.325"},
    };
    // The category position is not checked here. The ASSERT on the trait stops the test before the
    // loop if Pressure lacks pressure types.
    const int pressure = categories_.FindCategory("Pressure");
    ASSERT_TRUE(categories_.Item(pressure).Traits.HasPressureTypes);
    for (const PressureCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.input << " " << c.from << " to " << c.to << ", " << static_cast<int>(c.in)
                     << " to " << static_cast<int>(c.out));
        // Both types are set on every row because context_ keeps them between iterations.
        context_.PressureInType = c.in;
        context_.PressureOutType = c.out;
        EXPECT_EQ(Convert("Pressure", c.from, c.to, c.input).Text, c.text);
    }
    // Other categories ignore the pressure types.
    context_.PressureInType = TPressureType::Gauge;
    // Gauge to Absolute would add an atmosphere to a pressure, but Length is unaffected and 1
    // kilometer still gives 1000 meters.
    context_.PressureOutType = TPressureType::Absolute;
    EXPECT_EQ(Convert("Length", "kilometer", "meter", "1").Text, "1000");
}

// Output follows the format (decimal ",", thousands "."), while input follows the parser. "1," is
// completed to 1, giving 1.000,00. "1.5" fails because "." is no longer the parser's decimal
// character.
TEST_F(CatalogueConversion, RegionalDecimalCharacterGoesInAndOut) {
    context_.Format = TNumberFormat{TViewType::FixedThousands, 2, ",", "."};
    // The parser's decimal character is set separately from the format, and without this call
    // "1,5" would not read as one and a half.
    parser_.SetDecimalChar(",");
    EXPECT_EQ(Convert("Length", "kilometer", "meter", "1,5").Text, "1.500,00");
    EXPECT_EQ(Convert("Length", "kilometer", "meter", "1,").Text, "1.000,00");
    EXPECT_EQ(Convert("Length", "kilometer", "meter", "1.5").Text,
              "invalid or incomplete expression");
}

// ConvertAll returns one text per unit of the category, in zero-based unit order. So FindUnit − 1
// indexes the vector, and 60 is the unit count of Data Transfer.
TEST_F(CatalogueConversion, ConvertAllFillsTheLargestCategory) {
    const int transfer = categories_.FindCategory("Data Transfer");
    const TUnits& units = categories_.Item(transfer);
    const int source = units.FindUnit("byte/second") - 1;
    const std::vector<std::string> texts = ConvertAll(context_, transfer, "1000", source);
    ASSERT_EQ(texts.size(), 60u);
    EXPECT_EQ(texts[std::size_t(units.FindUnit("bit/second") - 1)], "8000");
    // 1000 byte/second reads as exactly 1 kilobyte/second, so this category's kilobyte is 1000
    // bytes, unlike the 1024 of Data Storage's kilobyte.
    EXPECT_EQ(texts[std::size_t(units.FindUnit("kilobyte/second") - 1)], "1");
}

}  // namespace
}  // namespace quantora
