// SPDX-License-Identifier: GPL-3.0-or-later
// Compound quantities on the command line: as the input of the short form and of `convert`, and
// the compound reading of --compound and --inch-fractions, run as the real program.
#include <gtest/gtest.h>

#include "CliRunner.h"

namespace quantora {
namespace {

using namespace testing_support;

struct CompoundCase {
    std::vector<std::string> arguments;
    std::string out;
    int status;
};

void ExpectRuns(const std::vector<CompoundCase>& cases) {
    for (const CompoundCase& c : cases) {
        const TCliRun run = RunQuantoraCli(c.arguments);
        EXPECT_EQ(run.Out, c.out) << Shown(c.arguments) << "\n" << run.Err;
        EXPECT_EQ(run.Status, c.status) << Shown(c.arguments) << "\n" << run.Err;
    }
}

TEST(CompoundCommands, ShortFormReadsACompoundQuantityAndNeedsOnlyTheTarget) {
    ExpectRuns({
        {{"5'11\"", "cm"}, "180.34\n", Ok},
        {{"5'11\"", "to", "cm"}, "180.34\n", Ok},
        {{"5", "ft", "11", "in", "cm"}, "180.34\n", Ok},
        {{"5", "ft", "11", "in", "to", "cm"}, "180.34\n", Ok},
        {{"5 ft 11.5 in", "in", "cm"}, "181.61\n", Ok},
        {{"--", "-5'11\"", "cm"}, "-180.34\n", Ok},
        {{"6", "lb", "4", "oz", "g"}, "2834.952313\n", Ok},
        {{"11", "st", "6", "lb", "lb"}, "160\n", Ok},
        {{"1:30:00", "min"}, "90\n", Ok},
        {{"1", "h", "30", "min", "to", "s"}, "5400\n", Ok},
        {{"12°30'15\"", "arcsec"}, "45015\n", Ok},
        // The plain short form is unchanged.
        {{"5", "ft", "cm"}, "152.4\n", Ok},
        {{"1:30:00", "h", "min"}, "90\n", Ok},
    });
}

TEST(CompoundCommands, ConvertReadsACompoundInputOfThePairsLargestUnit) {
    ExpectRuns({
        {{"convert", "Length", "foot", "centimeter", "5'11\""}, "180.34\n", Ok},
        {{"convert", "ft", "cm", "5 ft 11 in"}, "180.34\n", Ok},
        {{"convert", "st", "kg", "11 st 6 lb"}, "72.5747792\n", Ok},
        {{"convert", "Time", "hour", "second", "0:01:30"}, "90\n", Ok},
        {{"convert", "in", "cm", "5'11\""}, "invalid or incomplete expression\n", ConversionError},
        {{"--decimal-char", ",", "convert", "ft", "cm", "5 ft 11,5 in"}, "181,61\n", Ok},
    });
}

TEST(CompoundCommands, CompoundWritesTheReadingOfTheTargetUnitsPair) {
    ExpectRuns({
        {{"--compound", "1.8", "m", "ft"}, "5 ft 10.87 in\n", Ok},
        {{"1.8", "m", "in", "--compound"}, "5 ft 10.87 in\n", Ok},
        {{"--inch-fractions", "1.8", "m", "ft"}, "5 ft 10 7/8 in\n", Ok},
        {{"--compound", "convert", "kg", "lb", "70"}, "154 lb 5.18 oz\n", Ok},
        {{"--compound", "70", "kg", "st"}, "11 st 0.32 lb\n", Ok},
        {{"--compound", "5000", "s", "h"}, "1 h 23 min 20 s\n", Ok},
        {{"--compound", "1", "rad", "deg"}, "57° 17' 44.81\"\n", Ok},
        {{"--compound", "--decimal-char", ",", "1,8", "m", "ft"}, "5 ft 10,87 in\n", Ok},
        {{"--compound", "1.8", "m", "ft", "--format", "fixed"}, "5 ft 10.87 in\n", Ok},
        // An error stays the error text.
        {{"--compound", "2)", "m", "ft"}, "invalid or incomplete expression\n", ConversionError},
        // A target of no pair, and commands that are no conversion, are usage errors.
        {{"--compound", "1.8", "m", "cm"}, "", Usage},
        {{"--compound", "table", "m", "1"}, "", Usage},
    });
}

TEST(CompoundCommands, TheUsageTextShowsThem) {
    const std::string usage = RunQuantoraCli({"--help"}).Out;
    EXPECT_NE(usage.find("--compound"), std::string::npos);
    EXPECT_NE(usage.find("5'11\""), std::string::npos);
}

}  // namespace
}  // namespace quantora
