// SPDX-License-Identifier: GPL-3.0-or-later
// `quantora-cli info`: what a unit is and where its value comes from, run as the real program.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "CliRunner.h"
#include "cli/Cli.h"

namespace quantora {
namespace {

using testing_support::RunQuantoraCli;
using testing_support::TCliRun;

TEST(InfoCommand, PrintsTheDefinitionOfAUnitNamedByNameOrSymbol) {
    struct TCase {
        std::vector<std::string> Arguments;
        std::string Out;
    };
    const TCase cases[] = {
        {{"info", "°F"}, "Fahrenheit: °F = °C × 9/5 + 32 (NIST SP 811 (2008) B.8)\n"},
        {{"info", "Temperature", "fahrenheit"},
         "Fahrenheit: °F = °C × 9/5 + 32 (NIST SP 811 (2008) B.8)\n"},
        {{"info", "Temperature Interval", "Δ°F"},
         "Fahrenheit: 1 °F = 5/9 K as a difference (NIST SP 811 (2008) B.8)\n"},
        {{"info", "hex"}, "hexadecimal: numeral in base 16 (digits 0–9, then A–F)\n"},
        {{"--format", "fixed", "info", "COP"},
         "coefficient of performance: watt of cooling per watt; EER = COP × 3600 / "
         "1055.05585262 (Btu(IT), NIST SP 811 (2008) B.8)\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.back());
        const TCliRun run = RunQuantoraCli(c.Arguments);
        EXPECT_EQ(run.Out, c.Out);
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Status, cli::ExitOk);
    }
}

TEST(InfoCommand, TellsACustomUnitFromASettingsFile) {
    const std::string settings =
        std::string(QUANTORA_TEST_DATA) + "/settings/windows-1252-crlf.ini";
    const std::pair<const char*, const char*> cases[] = {
        {"Elle", "Elle: custom unit, based on meter\n"},
        {"Pfennig", "Pfennig: custom unit, based on D-Mark\n"},
        {"Euro", "Euro: custom unit\n"},
    };
    for (const auto& [unit, out] : cases) {
        const TCliRun run = RunQuantoraCli({"--settings", settings, "info", unit});
        EXPECT_EQ(run.Out, out);
        EXPECT_EQ(run.Status, cli::ExitOk) << run.Err;
    }
}

TEST(InfoCommand, NamesTheChoicesOfAnAmbiguousOrUnknownUnit) {
    struct TCase {
        std::vector<std::string> Arguments;
        std::string Err;  // the first line
    };
    const TCase cases[] = {
        {{"info", "gal"},
         "quantora-cli: \"gal\" in \"Volume\" may be \"gallon\" or \"gallon (UK)\"; name the "
         "unit\n"},
        {{"info", "Temperature Interval", "°F"},
         "quantora-cli: unknown unit \"°F\" in \"Temperature Interval\"\n"},
        {{"info", "Nowhere", "meter"}, "quantora-cli: unknown category \"Nowhere\"\n"},
        {{"info"}, "quantora-cli: 'info' takes 1 or 2 arguments\n"},
        {{"info", "Length", "meter", "foot"}, "quantora-cli: 'info' takes 1 or 2 arguments\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments.back());
        const TCliRun run = RunQuantoraCli(c.Arguments);
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err.substr(0, run.Err.find('\n') + 1), c.Err);
        EXPECT_EQ(run.Status, cli::ExitUsage);
    }
}

}  // namespace
}  // namespace quantora
