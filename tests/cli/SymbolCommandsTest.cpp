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

TEST(SymbolCommands, PrintWhatTheCataloguesNamesPrint) {
    const SameAsCase cases[] = {
        {{"60", "mph", "km/h"}, {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
        {{"60", "mph", "to", "km/h"}, {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
        {{"60", "mph", "in", "kph"}, {"convert", "Speed", "mile/hour", "kilometer/hour", "60"}},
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
    for (const SameAsCase& c : cases) {
        const TCliRun run = RunQuantoraCli(c.arguments);
        const TCliRun expected = RunQuantoraCli(c.longForm);
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1] + " " + c.arguments[2]);
        EXPECT_EQ(run.Out, expected.Out);
        EXPECT_EQ(run.Status, expected.Status);
        EXPECT_EQ(run.Status, cli::ExitOk);
        EXPECT_EQ(run.Err, "");
    }
    EXPECT_EQ(RunQuantoraCli({"60", "mph", "km/h"}).Out, "96.56064\n");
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
        {{"60", "mph", "into", "km/h"}, {"unknown command \"60\""}},
        {{"60", "mph"}, {"unknown command \"60\""}},
    };
    for (const ErrorCase& c : cases) {
        const TCliRun run = RunQuantoraCli(c.arguments);
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        EXPECT_EQ(run.Status, cli::ExitUsage);
        EXPECT_EQ(run.Out, "");
        for (const std::string& part : c.errorParts) {
            EXPECT_NE(run.Err.find(part), std::string::npos) << run.Err;
        }
        EXPECT_NE(run.Err.find("Try 'quantora-cli --help' for more information.\n"),
                  std::string::npos);
    }
}

TEST(SymbolCommands, HelpShowsTheShortFormFirst) {
    const TCliRun run = RunQuantoraCli({"--help"});
    EXPECT_EQ(run.Out.rfind("Usage: quantora-cli [options] INPUT FROM [to|in] TO\n", 0), 0u);
    EXPECT_LT(run.Out.find("quantora-cli 60 mph km/h"), run.Out.find("Commands:"));
}

}  // namespace
}  // namespace quantora
