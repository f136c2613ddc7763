// SPDX-License-Identifier: GPL-3.0-or-later
// The README's figures of the catalogue and its command-line example are the program's.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "CliRunner.h"

namespace quantora {
namespace {

using testing_support::RunQuantoraCli;

std::string Readme() {
    std::ifstream file(std::string(QUANTORA_TEST_DATA) + "/../../README.md");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(Readme, CountsTheCategoriesAndUnitsOfTheCatalogue) {
    const std::string readme = Readme();
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        readme, found, std::regex(R"(\(((?:\w+, )*\w+) and\s+(\d+) more, (\d+) units in all\))")))
        << "the opening sentence";
    const std::string examples = found[1];
    const int named = static_cast<int>(std::count(examples.begin(), examples.end(), ',')) + 1;
    const std::string categories = RunQuantoraCli({"categories"}).Out;
    EXPECT_EQ(named + std::stoi(found[2]), Lines(categories));
    int units = 0;
    std::istringstream names(categories);
    for (std::string name; std::getline(names, name);) {
        units += Lines(RunQuantoraCli({"units", name}).Out);
    }
    EXPECT_EQ(std::stoi(found[3]), units);
}

TEST(Readme, TheCommandLineExampleShowsWhatItPrints) {
    EXPECT_NE(Readme().find("quantora-cli convert Length meter foot \"12*\"          # " +
                            RunQuantoraCli({"convert", "Length", "meter", "foot", "12*"}).Out),
              std::string::npos);
}

}  // namespace
}  // namespace quantora
