// SPDX-License-Identifier: GPL-3.0-or-later
// `quantora-cli categories` and `units`, run as the real program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace quantora {
namespace {

using testing_support::RunQuantoraCli;

struct RunResult {
    std::vector<std::string> Lines;
    int Status = -1;
};

// Runs quantora-cli with `arguments` and returns what it printed, line by line.
RunResult RunCli(const std::vector<std::string>& arguments) {
    const testing_support::TCliRun run = RunQuantoraCli(arguments);
    RunResult result{{}, run.Status};
    std::istringstream lines(run.Out);
    for (std::string line; std::getline(lines, line);) {
        result.Lines.push_back(line);
    }
    return result;
}

TEST(CatalogueCommands, CategoriesInBuildOrder) {
    const RunResult run = RunCli({"categories"});
    ASSERT_EQ(run.Status, 0);
    const std::vector<std::string> expected = {
        "Length",
        "Area",
        "Volume",
        "Volume - Dry",
        "Time",
        "Speed",
        "Mass",
        "Density",
        "Force",
        "Energy",
        "Power",
        "Pressure",
        "Flow",
        "Temperature",
        "Temperature Interval",
        "Thermal Expansion",
        "Acceleration",
        "Angle",
        "Angular Velocity",
        "Luminance",
        "Illumination",
        "Numbers",
        "Fractions",
        "Data Storage",
        "Data Transfer",
        "Dynamic Viscosity",
        "Kinematic Viscosity",
        "Conductance",
        "Capacitance",
        "Charge",
        "Thermal Conductivity",
        "Radiation - Activity",
        "Radiation - Exposure",
        "Radiation - Absorbed Dose",
        "Fuel Efficiency",
        "Specific Heat",
        "Latent Heat",
        "HVAC Efficiency",
        "Hydrometer",
    };
    EXPECT_EQ(run.Lines, expected);
}

TEST(CatalogueCommands, LengthUnitsInCatalogueOrder) {
    const RunResult run = RunCli({"units", "Length", "--no-sort-units"});
    ASSERT_EQ(run.Status, 0);
    const std::vector<std::string> expected = {
        "kilometer",
        "hectometer",
        "dekameter",
        "meter",
        "decimeter",
        "centimeter",
        "millimeter",
        "micrometer",
        "nanometer",
        "angstrom",
        "fermi",
        "planck",
        "mile",
        "furlong",
        "chain",
        "rod",
        "perch",
        "pole",
        "fathom",
        "yard",
        "foot",
        "link",
        "inch",
        "hand",
        "mil",
        "megaparsec",
        "kiloparsec",
        "parsec",
        "light year",
        "astronomical unit",
        "league",
        "nautical mile",
        "arpent",
        "pica",
        "point",
        "twip",
        "long reed (Biblical)",
        "reed (Biblical)",
        "long cubit (Biblical)",
        "cubit (Biblical)",
        "span (Biblical)",
        "handbreadth (Biblical)",
        "fingerbreadth (Biblical)",
    };
    EXPECT_EQ(run.Lines, expected);
}

TEST(CatalogueCommands, UnitsAreSortedByDefault) {
    const RunResult run = RunCli({"units", "temperature"});
    ASSERT_EQ(run.Status, 0);
    EXPECT_EQ(run.Lines,
              (std::vector<std::string>{"Celsius", "Fahrenheit", "Kelvin", "Rankine", "Réaumur"}));
    const RunResult storage = RunCli({"--sort-units", "units", "Data Storage"});
    ASSERT_EQ(storage.Status, 0);
    ASSERT_EQ(storage.Lines.size(), 41U);
    EXPECT_EQ(storage.Lines.front(), "bit");
    EXPECT_EQ(storage.Lines.back(), "Zip 250");
}

TEST(CatalogueCommands, UnknownCategoryIsAUsageError) {
    const RunResult run = RunCli({"units", "Lenght"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Lines.empty());
}

}  // namespace
}  // namespace quantora
