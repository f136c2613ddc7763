// SPDX-License-Identifier: GPL-3.0-or-later
// Units named by symbol, the category left out and the short form, run as the real program.
#include <gtest/gtest.h>

#include "CliRunner.h"
#include "cli/Cli.h"

namespace quantora {
namespace {

using testing_support::RunQuantoraCli;
using testing_support::TCliRun;

struct SameAsCase {
    std::vector<std::string> arguments;
    std::vector<std::string> longForm;  // the command with the catalogue's names
};

// Each command line prints what its long form prints, and succeeds.
template <std::size_t Count>
void ExpectSameAs(const SameAsCase (&cases)[Count]) {
    for (const SameAsCase& c : cases) {
        const TCliRun run = RunQuantoraCli(c.arguments);
        const TCliRun expected = RunQuantoraCli(c.longForm);
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1] + " " + c.arguments[2]);
        EXPECT_EQ(run.Out, expected.Out);
        EXPECT_EQ(run.Status, expected.Status);
        EXPECT_EQ(run.Status, cli::ExitOk);
        EXPECT_EQ(run.Err, "");
    }
}

TEST(SymbolCommands, PrintWhatTheCataloguesNamesPrint) {
    const SameAsCase cases[] = {
        {{"60", "mph", "km/h"}, {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
        {{"60", "mph", "to", "km/h"}, {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
        {{"60", "mph", "in", "kph"}, {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
        {{"60", "mph", "To", "kph"}, {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
        {{"convert", "Speed", "MPH", "km/h", "60"},
         {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
        {{"convert", "mph", "kilometer/hour", "60"},
         {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
        // Only Mass holds both, though Volume has an "ounce" too.
        {{"convert", "ounce", "gram", "1"}, {"convert", "Mass", "ounce", "gram", "1"}},
        {{"1", "oz", "g"}, {"convert", "Mass", "ounce", "gram", "1"}},
        {{"-40", "°F", "°C"}, {"convert", "Temperature", "Fahrenheit", "Celsius", "-40"}},
        {{"98.6", "degF", "to", "C"}, {"convert", "Temperature", "Fahrenheit", "Celsius", "98.6"}},
        {{"1", "ft", "in"}, {"convert", "Length", "foot", "inch", "1"}},
        {{"5", "feet", "in", "in"}, {"convert", "Length", "foot", "inch", "5"}},
        {{"2", "kWh", "MJ"}, {"convert", "Energy", "kilowatt-hour", "megajoule", "2"}},
        {{"3", "sq ft", "m2"}, {"convert", "Area", "foot²", "meter²", "3"}},
        {{"1", "litre", "cu in"}, {"convert", "Volume", "liter", "inch³", "1"}},
        {{"ff", "hex", "dec"}, {"convert", "Numbers", "hexadecimal", "decimal", "ff"}},
        {{"2*", "lb", "kg", "--format", "fixed"},
         {"convert", "Mass", "pound", "kilogram", "2*", "--format", "fixed"}},
        {{"table", "mph", "1"}, {"table", "Speed", "mile/hour", "1"}},
        {{"table", "Speed", "mph", "1"}, {"table", "Speed", "mile/hour", "1"}},
    };
    ExpectSameAs(cases);
    EXPECT_EQ(RunQuantoraCli({"60", "mph", "km/h"}).Out, "96.56064\n");
}

// A byte order mark starts what spreadsheets save as "CSV UTF-8"; blanks around fields are
// left out.
TEST(SymbolCommands, BatchIgnoresAByteOrderMarkAndBlanksAroundNames) {
    const TCliRun run = RunQuantoraCli(
        {"batch"}, "\xef\xbb\xbfSpeed\tmph\tkm/h\t60\r\n Length \t feet \tinches \t1\r\n");
    EXPECT_EQ(run.Out, "96.56064\n12\n");
    EXPECT_EQ(run.Err, "");
    EXPECT_EQ(run.Status, cli::ExitOk);
}

TEST(SymbolCommands, BatchLinesTakeSymbols) {
    const TCliRun run =
        RunQuantoraCli({"batch"}, "Speed\tmph\tkm/h\t60\nVolume\tgal\tL\t1\nMass\tlb\toz\t1\n");
    EXPECT_EQ(run.Out,
              "96.56064\n"
              "\"gal\" in \"Volume\" may be \"gallon\" or \"gallon (UK)\"; name the unit\n"
              "16\n");
    EXPECT_NE(run.Err.find("line 2: \"gal\""), std::string::npos) << run.Err;
}

struct ErrorCase {
    std::vector<std::string> arguments;
    std::vector<std::string> errorParts;
};

TEST(SymbolCommands, UsageErrorsNameTheProblem) {
    const ErrorCase cases[] = {
        {{"convert", "Volume", "gal", "L", "1"},
         {"quantora-cli: \"gal\" in \"Volume\" may be \"gallon\" or \"gallon (UK)\"; name the "
          "unit\n"}},
        {{"convert", "ounce", "ounce", "1"},
         {"quantora-cli: \"ounce\" and \"ounce\" may be in \"Volume\" or \"Mass\"; name the "
          "category\n"}},
        {{"table", "second", "1"}, {"\"second\" may be in \"Time\" or \"Angle\""}},
        {{"60", "mhp", "km/h"},
         {"quantora-cli: unknown unit \"mhp\"\n", "Did you mean", "\"mph\""}},
        {{"convert", "Speed", "mhp", "km/h", "1"},
         {"quantora-cli: unknown unit \"mhp\" in \"Speed\"\nDid you mean", "\"mph\""}},
        {{"convert", "Length", "meter", "kilometr", "1"}, {"\"kilometer\""}},
        {{"1", "kg", "km"}, {"quantora-cli: no category holds both \"kg\" and \"km\"\n"}},
        // "mw" is not a guess between "mW" and "MW".
        {{"1", "mw", "W"}, {"unknown unit \"mw\"", "\"mW\"", "\"MW\""}},
        {{"convert", "meter", "1"}, {"'convert' takes 3 or 4 arguments"}},
        // The input left out after a category.
        {{"convert", "Length", "meter", "foot"},
         {"unknown unit \"Length\"\n\"Length\" is a category: the units and the input follow "
          "it\n"}},
        {{"table", "Length", "meter", "1", "2"}, {"'table' takes 2 or 3 arguments"}},
        // The wrong number of words names the forms.
        {{"60", "mph", "into", "km/h"},
         {"quantora-cli: \"into\" stands where \"to\" or \"in\" goes\n", "INPUT FROM [to|in] TO"}},
        {{"60", "mph"},
         {"quantora-cli: a conversion takes 3 words, or 4 with \"to\" or \"in\": 2 given\n",
          "as in: quantora-cli 60 mph km/h"}},
        // Five words that are no compound quantity ("12 feet 3 inches meter" is one).
        {{"12", "meter", "to", "foot", "yard"}, {"a conversion takes 3 words", ": 5 given\n"}},
        {{"12"}, {"quantora-cli: unknown command \"12\"\n", "INPUT FROM [to|in] TO"}},
        // An ambiguity shows the choices as a shell reads them back, and says to keep the quotes.
        {{"1", "gal", "L"},
         {"may be \"gallon\" or \"gallon (UK)\"; name the unit\n",
          "On a command line, type a name with its quotes: \"gallon (UK)\"\n"}},
        {{"1", "ounce", "ounce"},
         {"may be in \"Volume\" or \"Mass\"; name the category\n",
          "The category goes first in: convert CATEGORY FROM TO INPUT, as in: convert "
          "\"Volume\" ...\n"}},
        // As typed before folded: "MB" is no millibar ("mb") while a category has it as it is.
        {{"table", "MB", "1"}, {"quantora-cli: \"MB\" in \"Data Storage\" may be"}},
        // Unknown categories get hints.
        {{"convert", "Temprature", "Celsius", "Kelvin", "1"},
         {"quantora-cli: unknown category \"Temprature\"\nDid you mean \"Temperature\""}},
        {{"units", "lenght"}, {"Did you mean \"Length\"?"}},
        // A calorie of unknown table lists its choices.
        {{"1", "calories", "J"},
         {"\"calories\" in \"Energy\" may be \"calorie (international table)\", \"calorie "
          "(thermochemical)\" or \"calorie (nutritional)\"; name the unit"}},
    };
    for (const ErrorCase& c : cases) {
        const TCliRun run = RunQuantoraCli(c.arguments);
        std::string words;
        for (const std::string& word : c.arguments) {
            words += word + " ";
        }
        SCOPED_TRACE(words);
        EXPECT_EQ(run.Status, cli::ExitUsage);
        EXPECT_EQ(run.Out, "");
        for (const std::string& part : c.errorParts) {
            EXPECT_NE(run.Err.find(part), std::string::npos) << run.Err;
        }
        EXPECT_NE(run.Err.find("Try 'quantora-cli --help' for more information.\n"),
                  std::string::npos);
    }
}

TEST(SymbolCommands, AChoiceWithAQuoteIsQuotedAsAShellReadsItBack) {
    const TCliRun run =
        RunQuantoraCli({"convert", "Data Storage", "floppy disk (3.5\", HX)", "byte", "1"});
    EXPECT_EQ(run.Status, cli::ExitUsage);
    EXPECT_NE(run.Err.find("\"floppy disk (3.5\\\", HD)\""), std::string::npos) << run.Err;
}

// What people type, against what the catalogue's names give.
TEST(SymbolCommands, EverydaySpellingsPrintWhatTheNamesPrint) {
    const SameAsCase cases[] = {
        {{"10", "gallons", "liters"}, {"convert", "Volume", "gallon", "liter", "10"}},
        {{"2", "gallons (UK)", "pints (UK)"},
         {"convert", "Volume", "gallon (UK)", "pint (UK)", "2"}},
        {{"60", "kilometres per hour", "miles per hour"},
         {"convert", "Speed", "kilometer/hour", "mile/hour", "60"}},
        {{"1", "pounds-force", "newtons"}, {"convert", "Force", "pound force", "newton", "1"}},
        // A scale's name means the temperature; a difference says so.
        {{"100", "fahrenheit", "celsius"},
         {"convert", "Temperature", "Fahrenheit", "Celsius", "100"}},
        {{"300", "kelvin", "celsius"}, {"convert", "Temperature", "Kelvin", "Celsius", "300"}},
        {{"300", "kelvins", "to", "celsius"},
         {"convert", "Temperature", "Kelvin", "Celsius", "300"}},
        {{"10", "delta F", "delta C"},
         {"convert", "Temperature Interval", "Fahrenheit", "Celsius", "10"}},
        {{"10", "Δ°F", "ΔK"}, {"convert", "Temperature Interval", "Fahrenheit", "Kelvin", "10"}},
        {{"convert", "fahrenheit", "celsius", "100"},
         {"convert", "Temperature", "Fahrenheit", "Celsius", "100"}},
        // A quart is the liquid one unless said otherwise.
        {{"1", "quarts", "liters"}, {"convert", "Volume", "quart", "liter", "1"}},
        {{"1", "dry qt", "liters"}, {"convert", "Volume - Dry", "quart", "liter", "1"}},
        {{"1", "pounds per square inch", "kPa"},
         {"convert", "Pressure", "pound/inch²", "kilopascal", "1"}},
        {{"1", "grams per cubic centimeter", "kg/m³"},
         {"convert", "Density", "gram/centimeter³", "kilogram/meter³", "1"}},
        {{"100", "ºC", "℉"}, {"convert", "Temperature", "Celsius", "Fahrenheit", "100"}},
        {{"1", "Mb", "kb"}, {"convert", "Data Storage", "megabit", "kilobit", "1"}},
        {{"100", "°c", "°f"}, {"convert", "Temperature", "Celsius", "Fahrenheit", "100"}},
        {{"1", "BTU", "J"}, {"convert", "Energy", "BTU (international table)", "joule", "1"}},
        {{"1", "calories (thermochemical)", "J"},
         {"convert", "Energy", "calorie (thermochemical)", "joule", "1"}},
        {{"12000", "BTUH", "kW"},
         {"convert", "Power", "BTU/hour (international table)", "kilowatt", "12000"}},
        {{"3", "sqft", "sqm"}, {"convert", "Area", "foot²", "meter²", "3"}},
        {{"1", "troy oz", "g"}, {"convert", "Mass", "troy ounce", "gram", "1"}},
        {{"1", "t", "kg"}, {"convert", "Mass", "tonne", "kilogram", "1"}},
        {{"30", "mpg UK", "L/100 km"},
         {"convert", "Fuel Efficiency", "miles/gallon (UK)", "liters/100 kilometers", "30"}},
        {{"90", "'", "\""}, {"convert", "Angle", "minute", "second", "90"}},
        // Blanks around a name count as little as around the input.
        {{"60", " mph ", "\tkm/h"}, {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
        {{"convert", " Speed ", "mile/hour ", " kilometer/hour", "60"},
         {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
    };
    ExpectSameAs(cases);
}

TEST(SymbolCommands, ANameFarLongerThanAnyGetsNoHint) {
    const TCliRun run = RunQuantoraCli({"1", std::string(100000, 'x'), "meter"});
    EXPECT_EQ(run.Status, cli::ExitUsage);
    EXPECT_EQ(run.Err.find("Did you mean"), std::string::npos);
}

TEST(SymbolCommands, HelpShowsTheShortFormFirst) {
    const TCliRun run = RunQuantoraCli({"--help"});
    EXPECT_EQ(run.Out.rfind("Usage: quantora-cli [options] INPUT FROM [to|in] TO\n", 0), 0u);
    EXPECT_LT(run.Out.find("quantora-cli 60 mph km/h"), run.Out.find("Commands:"));
}

}  // namespace
}  // namespace quantora
