// SPDX-License-Identifier: GPL-3.0-or-later
#include "CatalogueData.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quantora::testing {
namespace {

// The tab-separated rows of a table file; lines starting with '#' are headings.
std::vector<std::vector<std::string>> ReadTable(const std::string& name, std::size_t columns) {
    const std::string path = std::string(QUANTORA_TEST_DATA) + "/catalogue/" + name;
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream cellStream(line);
        std::string cell;
        while (std::getline(cellStream, cell, '\t')) {
            cells.push_back(cell);
        }
        if (line.back() == '\t') {
            cells.emplace_back();
        }
        if (cells.size() != columns) {
            throw std::runtime_error(path + ": malformed row: " + line);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace

const std::vector<ExpectedCategory>& ExpectedCategories() {
    static const std::vector<ExpectedCategory> categories = [] {
        std::vector<ExpectedCategory> result;
        for (const auto& row : ReadTable("categories.tsv", 7)) {
            result.push_back({std::stoi(row[0]), row[1], row[2], row[3] == "yes", row[4] == "yes",
                              std::stoi(row[5]), row[6]});
        }
        return result;
    }();
    return categories;
}

const std::vector<ExpectedUnit>& ExpectedUnits() {
    static const std::vector<ExpectedUnit> units = [] {
        std::vector<ExpectedUnit> result;
        for (const auto& row : ReadTable("units.tsv", 6)) {
            result.push_back(
                {std::stoi(row[0]), row[1], std::stoi(row[2]), row[3], row[4], row[5]});
        }
        return result;
    }();
    return units;
}

bool AgreesTo15Digits(long double actual, long double expected) {
    if (expected == 0) {
        return actual == 0;
    }
    const long double magnitude = std::floor(std::log10(std::fabs(expected)));
    const long double halfUnit = 0.5L * std::pow(10.0L, magnitude - 14);
    return std::fabs(actual - expected) <= halfUnit * (1 + 1e-9L);
}

std::string Digits(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.20Lg", value);
    return text;
}

}  // namespace quantora::testing
