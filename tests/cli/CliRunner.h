// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real quantora-cli with arguments and standard input, and collects what it printed.
#pragma once

#include <string>
#include <vector>

namespace quantora::testing_support {

struct TCliRun {
    std::string Out;
    std::string Err;
    int Status = -1;
};

// The exit statuses of quantora-cli.
inline constexpr int Ok = 0;
inline constexpr int ConversionError = 1;
inline constexpr int Usage = 2;

// The arguments as a test failure shows them.
std::string Shown(const std::vector<std::string>& arguments);

// Runs quantora-cli under the C locale (so the separators are "." and ",") unless `locale`
// names another.
TCliRun RunQuantoraCli(const std::vector<std::string>& arguments, const std::string& input = "",
                       const std::string& locale = "C");

}  // namespace quantora::testing_support
