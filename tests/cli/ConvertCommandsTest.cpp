// SPDX-License-Identifier: GPL-3.0-or-later
// `quantora-cli convert`, `table`, `batch`, `eval` and `dump`, run as the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <sstream>

#include "CliRunner.h"
#include "cli/CommandTable.h"
#include "cli/Options.h"

namespace quantora {
namespace {

using testing_support::RunQuantoraCli;
using testing_support::TCliRun;

using testing_support::ConversionError;
using testing_support::Ok;
using testing_support::Shown;
using testing_support::Usage;

struct CommandCase {
    std::vector<std::string> arguments;
    std::string out;
    int status;
};

// Each case prints its text on standard output, nothing on standard error, and exits with its
// status.
void ExpectOutputs(std::span<const CommandCase> cases) {
    for (const CommandCase& c : cases) {
        const TCliRun run = RunQuantoraCli(c.arguments);
        SCOPED_TRACE(Shown(c.arguments));
        EXPECT_EQ(run.Out, c.out);
        EXPECT_EQ(run.Status, c.status);
        EXPECT_EQ(run.Err, "");
    }
}

TEST(ConvertCommands, PrintTheResultTextAndItsStatus) {
    const CommandCase cases[] = {
        {{"convert", "Length", "meter", "foot", "12*"}, "39.37007874\n", Ok},
        {{"convert", "length", "METER", "Foot", "12"}, "39.37007874\n", Ok},
        {{"convert", "Length", "meter", "foot", ""}, "\n", Ok},
        {{"convert", "Length", "meter", "foot", "2)"},
         "invalid or incomplete expression\n",
         ConversionError},
        // An input that starts with "-" is an input.
        {{"convert", "Temperature", "Celsius", "Fahrenheit", "-40"}, "-40\n", Ok},
        {{"convert", "Angle", "degree", "percent grade", "-5"},
         "source value must be >= 0 and < 90 degrees\n",
         ConversionError},
        // "--" followed by anything but an option name is an input too.
        {{"convert", "Length", "meter", "foot", "--3"},
         "invalid or incomplete expression\n",
         ConversionError},
        {{"convert", "Length", "meter", "foot", "--(3)", "--precision", "2"},
         "invalid or incomplete expression\n",
         ConversionError},
        // A blank and a no-break space group the thousands.
        {{"--thousands-char", " ", "--format", "thousands", "convert", "Length", "kilometer",
          "meter", "1"},
         "1 000.0000\n",
         Ok},
        {{"--thousands-char=\xC2\xA0", "--format", "thousands", "convert", "Length", "kilometer",
          "meter", "1"},
         "1\xC2\xA0"
         "000.0000\n",
         Ok},
        // "--" ends the options, so "--help" is an input here.
        {{"convert", "Length", "meter", "foot", "--", "--help"},
         "invalid or incomplete expression\n",
         ConversionError},
        // Options before or after the command, in both spellings.
        {{"--format", "fixed", "convert", "Length", "meter", "foot", "1", "--precision", "2"},
         "3.28\n",
         Ok},
        {{"convert", "Length", "meter", "foot", "12", "--format=scientific", "--precision=2"},
         "3.9E+001\n",
         Ok},
        {{"convert", "Length", "kilometer", "meter", "1,5", "--format", "thousands",
          "--decimal-char", ",", "--thousands-char", "."},
         "1.500,0000\n",
         Ok},
        {{"convert", "Length", "kilometer", "meter", "1,5", "--format", "thousands",
          "--decimal-char", ","},
         "1.500,0000\n",
         Ok},
        {{"convert", "Length", "kilometer", "meter", "1234", "--format", "thousands",
          "--thousands-char", ""},
         "1234000.0000\n",
         Ok},
        {{"convert", "Length", "kilometer", "meter", "1234", "--format", "thousands", "--precision",
          "0"},
         "1,234,000\n",
         Ok},
        // Fractions ignores FROM.
        {{"convert", "Fractions", "-", "mixed number", "1.375"}, "1+3/8\n", Ok},
        {{"convert", "Fractions", "anything", "fraction", "0.375"}, "3/8\n", Ok},
        {{"convert", "Numbers", "hexadecimal", "decimal", "ff"}, "255\n", Ok},
        {{"convert", "Numbers", "binary", "decimal", "12"},
         "invalid binary number\n",
         ConversionError},
        // Absolute pressure on both sides unless told otherwise.
        {{"convert", "Pressure", "atmosphere", "atmosphere", "1"}, "1\n", Ok},
        {{"convert", "Pressure", "atmosphere", "atmosphere", "1", "--pressure-out", "gauge"},
         "0\n",
         Ok},
        {{"convert", "Pressure", "atmosphere", "atmosphere", "0", "--pressure-in", "gauge"},
         "1\n",
         Ok},
        {{"eval", "1+3/8"}, "1.375\n", Ok},
        {{"eval", "-7MOD2"}, "-1\n", Ok},
        {{"eval", "2,5", "--decimal-char", ","}, "2,5\n", Ok},
        {{"eval", "12345678901"}, "1.23456789E10\n", Ok},
        // No completion in eval.
        {{"eval", "12*"}, "invalid or incomplete expression\n", ConversionError},
        {{"eval", "1/0"}, "invalid or incomplete expression\n", ConversionError},
    };
    ExpectOutputs(cases);
}

TEST(ConvertCommands, UsageErrorsGoToStandardErrorWithStatus2) {
    const std::vector<std::string> cases[] = {
        {"convert", "Lenght", "meter", "foot", "1"},
        {"convert", "Length", "meter", "smoot", "1"},
        {"convert", "Length", "yardz", "foot", "1"},
        {"convert", "Length", "meter", "foot"},
        {"convert", "meter", "foot"},
        {"table", "Length"},
        {"convert", "Fractions", "-", "-", "1"},
        {"table", "Length", "meter"},
        {"eval"},
        {"convert", "Length", "meter", "foot", "1", "--format", "pretty"},
        {"convert", "Length", "meter", "foot", "1", "--precision", "10"},
        {"convert", "Length", "meter", "foot", "1", "--precision", "two"},
        {"convert", "Length", "meter", "foot", "1", "--precision"},
        {"convert", "Length", "meter", "foot", "1", "--decimal-char", ""},
        {"convert", "Length", "meter", "foot", "1", "--decimal-char", ".."},
        {"convert", "Length", "meter", "foot", "1", "--decimal-char", "5"},
        {"convert", "Length", "meter", "foot", "1", "--decimal-char", " "},
        {"convert", "Length", "meter", "foot", "1", "--thousands-char", "\t"},
        {"convert", "Length", "meter", "foot", "1", "--no-such-option=3"},
        // A flag takes no value.
        {"convert", "Length", "meter", "foot", "1", "--sort-units=yes"},
        {"convert", "Length", "meter", "foot", "1", "--pressure-in", "high"},
        {"convert", "Length", "meter", "foot", "1", "--values"},
        {"convert", "Length", "meter", "foot", "1", "--colour"},
        {"transmogrify"},
        {},
    };
    for (const std::vector<std::string>& arguments : cases) {
        const TCliRun run = RunQuantoraCli(arguments);
        SCOPED_TRACE(Shown(arguments));
        EXPECT_EQ(run.Status, Usage);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err.rfind("quantora-cli: ", 0), 0u) << run.Err;
    }
}

TEST(ConvertCommands, UsageErrorNamesWhatIsWrong) {
    EXPECT_NE(RunQuantoraCli({"convert", "Lenght", "meter", "foot", "1"})
                  .Err.find("unknown category \"Lenght\""),
              std::string::npos);
    EXPECT_NE(RunQuantoraCli({"convert", "Length", "meter", "smoot", "1"})
                  .Err.find("unknown unit \"smoot\" in \"Length\""),
              std::string::npos);
    EXPECT_EQ(RunQuantoraCli({"eval", "1", "--format", "pretty"}).Err,
              "quantora-cli: --format takes auto, scientific, fixed or thousands, not \"pretty\"\n"
              "Try 'quantora-cli --help' for more information.\n");
    EXPECT_EQ(RunQuantoraCli({"eval", "1", "--precision", "10"}).Err,
              "quantora-cli: --precision takes a whole number from 0 to 9, not \"10\"\n"
              "Try 'quantora-cli --help' for more information.\n");
}

TEST(ConvertCommands, AWrongNumberOfArgumentsNamesTheCommandAndWhatItTakes) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"categories", "Length"}, "'categories' takes 0 arguments"},
        {{"units"}, "'units' takes 1 argument"},
        {{"convert", "meter", "foot"}, "'convert' takes 3 or 4 arguments"},
        {{"info", "Length", "meter", "foot"}, "'info' takes 1 or 2 arguments"},
        {{"dump", "--values", "all"}, "'dump' takes 0 arguments"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(Shown(arguments));
        const TCliRun run = RunQuantoraCli(arguments);
        EXPECT_EQ(run.Status, Usage);
        EXPECT_EQ(run.Err, "quantora-cli: " + message +
                               "\nTry 'quantora-cli --help' for more information.\n");
    }
}

// Names with "°", "µ" or "Δ" reach the program as typed, also where the system hands a program its
// arguments in a code page of its own (Windows), and come back in a message byte for byte.
TEST(ConvertCommands, NamesOutsideAsciiArriveAsTyped) {
    const CommandCase cases[] = {
        {{"convert", "°C", "°F", "100"}, "212\n", Ok},
        {{"convert", "Length", "µm", "mm", "1500"}, "1.5\n", Ok},
        {{"10", "Δ°F", "to", "ΔK"}, "5.555555556\n", Ok},
    };
    ExpectOutputs(cases);
    const TCliRun unknown = RunQuantoraCli({"convert", "Length", "µq", "m", "1"});
    EXPECT_EQ(unknown.Status, Usage);
    EXPECT_EQ(unknown.Err.rfind("quantora-cli: unknown unit \"µq\" in \"Length\"\n"
                                "Did you mean \"µm\"?\n",
                                0),
              0u)
        << unknown.Err;
}

// Every result format by its command-line name, and the precision at both ends of its range.
TEST(ConvertCommands, TakesEveryResultFormatByName) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--format", "auto", "--precision", "0"}, "1234.5\n"},
        {{"--format", "scientific", "--precision", "0"}, "1.2E+003\n"},
        {{"--format", "fixed", "--precision", "9"}, "1234.500000000\n"},
        {{"--format", "thousands", "--precision", "1"}, "1,234.5\n"},
    };
    for (const auto& [options, out] : cases) {
        std::vector<std::string> arguments{"convert", "Length", "meter", "meter", "1234.5"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        SCOPED_TRACE(Shown(arguments));
        const TCliRun run = RunQuantoraCli(arguments);
        EXPECT_EQ(run.Status, Ok) << run.Err;
        EXPECT_EQ(run.Out, out);
    }
}

TEST(TableCommand, GivesEveryUnitInDisplayOrder) {
    const TCliRun run = RunQuantoraCli({"table", "Length", "meter", "1", "--no-sort-units"});
    EXPECT_EQ(run.Status, Ok);
    EXPECT_EQ(run.Out.rfind("kilometer\t0.001\nhectometer\t0.01\n", 0), 0u) << run.Out;
    EXPECT_NE(run.Out.find("\nfoot\t3.280839895\n"), std::string::npos);
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 43);

    const TCliRun sorted = RunQuantoraCli({"table", "Length", "meter", "1"});
    EXPECT_EQ(sorted.Out.rfind("angstrom\t1E10\narpent\t", 0), 0u) << sorted.Out;
}

TEST(TableCommand, ReportsAFailedConversionWithStatus1) {
    const TCliRun run = RunQuantoraCli({"table", "Hydrometer", "°API", "-131.5"});
    EXPECT_EQ(run.Status, ConversionError);
    // In the alphabetical order a sign such as "°" comes before the letters.
    EXPECT_EQ(run.Out, "°API\tresult too large\nspecific gravity (60°F/60°F)\tresult too large\n");
    const TCliRun fractions = RunQuantoraCli({"table", "Fractions", "-", "2.5"});
    EXPECT_EQ(fractions.Status, Ok);
    EXPECT_EQ(fractions.Out, "decimal number\t2.5\nfraction\t5/2\nmixed number\t2+1/2\n");
}

TEST(BatchCommand, ConvertsEveryLineAndGoesOnAfterABadOne) {
    const std::string input =
        "Length\tmeter\tfoot\t12*\n"
        "Lenght\tmeter\tfoot\t1\n"
        "Length\tmeter\tfoot\n"
        "Length\tmeter\tfoot\t2)\n"
        "Temperature\tCelsius\tFahrenheit\t100\r\n"
        "\n"
        "Fractions\t-\tfraction\t0.375";
    const TCliRun run = RunQuantoraCli({"batch"}, input);
    EXPECT_EQ(run.Out,
              "39.37007874\n"
              "unknown category \"Lenght\"\n"
              "expected CATEGORY<TAB>FROM<TAB>TO<TAB>INPUT\n"
              "invalid or incomplete expression\n"
              "212\n"
              "expected CATEGORY<TAB>FROM<TAB>TO<TAB>INPUT\n"
              "3/8\n");
    EXPECT_EQ(run.Status, ConversionError);
    EXPECT_NE(run.Err.find("line 2: unknown category"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("line 3: "), std::string::npos) << run.Err;
}

TEST(BatchCommand, AllConvertedIsStatus0) {
    const TCliRun run =
        RunQuantoraCli({"--format", "fixed", "batch"},
                       "Length\tkilometer\tmeter\t1\nNumbers\tdecimal\tRoman numeral\t1999\n");
    EXPECT_EQ(run.Out, "1000.0000\nMCMXCIX\n");
    EXPECT_EQ(run.Status, Ok);
    EXPECT_EQ(RunQuantoraCli({"batch"}, "").Status, Ok);
}

TEST(BatchCommand, RndDrawsForEveryLine) {
    std::string input;
    for (int line = 0; line < 50; ++line) {
        input += "Length\tmeter\tmeter\tRND(1000000000)\n";
    }
    const TCliRun run = RunQuantoraCli({"batch"}, input);
    EXPECT_EQ(run.Status, Ok);
    std::set<std::string> results;
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);) {
        results.insert(line);
    }
    EXPECT_GT(results.size(), 40u) << run.Out;
}

TEST(DumpCommand, EndsWithTheTotals) {
    const TCliRun run = RunQuantoraCli({"dump", "--values", "--no-sort-units"});
    EXPECT_EQ(run.Status, Ok);
    EXPECT_EQ(run.Out.rfind("\r\nLength\r\nkilometer = 1000 meter\r\n", 0), 0u);
    const std::string ending = "\r\n\r\nTotal Categories = 39\r\nTotal Units      = 728\r\n";
    ASSERT_GE(run.Out.size(), ending.size());
    EXPECT_EQ(run.Out.substr(run.Out.size() - ending.size()), ending);
    EXPECT_NE(run.Out.find("\r\npercent grade = non-linear/formula-based result\r\n"),
              std::string::npos);

    const TCliRun names = RunQuantoraCli({"--no-sort-units", "dump"});
    EXPECT_EQ(names.Out.rfind("\r\nLength\r\nkilometer\r\nhectometer\r\n", 0), 0u);
    EXPECT_EQ(names.Out.substr(names.Out.size() - ending.size()), ending);
}

// Each command of the table with its arguments, and each option with its value, has its line.
TEST(ConvertCommands, HelpNamesEveryCommand) {
    const TCliRun run = RunQuantoraCli({"--help"});
    EXPECT_EQ(run.Status, Ok);
    for (const char* word :
         {"convert", "table", "batch", "eval", "dump", "--format", "--precision", "--decimal-char",
          "--thousands-char", "--pressure-in", "--pressure-out"}) {
        EXPECT_NE(run.Out.find(word), std::string::npos) << word;
    }
    const std::size_t options = run.Out.find("\nOptions:\n");
    ASSERT_NE(options, std::string::npos);
    for (const cli::TCommand& command : cli::CommandTable()) {
        const std::string line = "\n  " + std::string(command.Name) +
                                 (command.Synopsis.empty() ? "" : " ") +
                                 std::string(command.Synopsis) + "  ";
        EXPECT_LT(run.Out.find(line), options) << line;
    }
    for (const cli::TOption& option : cli::OptionTable()) {
        const std::string line = "\n  " + std::string(option.Name) +
                                 (option.Value.empty() ? "" : " ") + std::string(option.Value) +
                                 "  ";
        EXPECT_EQ(run.Out.find(line, options) != std::string::npos, !option.Help.empty()) << line;
    }
}

TEST(ConvertCommands, VersionNamesTheLicence) {
    const TCliRun run = RunQuantoraCli({"--version"});
    EXPECT_EQ(run.Status, Ok);
    EXPECT_EQ(
        run.Out.rfind(std::string("quantora-cli ") + QUANTORA_VERSION + "\nCopyright \u00a9 ", 0),
        0u);
    EXPECT_NE(run.Out.find("License GPL-3.0-or-later"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("NO WARRANTY"), std::string::npos) << run.Out;
}

}  // namespace
}  // namespace quantora
