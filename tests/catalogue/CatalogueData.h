// SPDX-License-Identifier: GPL-3.0-or-later
// The expected catalogue, read from the tables under tests/data/catalogue.
#pragma once

#include <string>
#include <vector>

namespace quantora::testing {

struct ExpectedCategory {
    int Position = 0;
    std::string Name;
    std::string Converter;  // name of the converter routine
    bool Coded = false;
    bool Locked = false;
    int UnitCount = 0;
    std::string BaseUnit;  // in catalogue order
};

struct ExpectedUnit {
    int CategoryPosition = 0;
    std::string Category;
    int Position = 0;
    std::string Name;
    std::string Abbreviation;
    std::string Factor;  // as written in the table: 15 significant digits at most
};

const std::vector<ExpectedCategory>& ExpectedCategories();
const std::vector<ExpectedUnit>& ExpectedUnits();

// True when `actual` rounds to `expected` at 15 significant digits: they differ by at most half a
// unit in the fifteenth digit of the expected value.
bool AgreesTo15Digits(long double actual, long double expected);

// `value` with all the digits an extended float holds, for failure messages.
std::string Digits(long double value);

}  // namespace quantora::testing
