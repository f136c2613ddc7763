// SPDX-License-Identifier: GPL-3.0-or-later
// GNU units as a peer with its own sources: one run answers many questions.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quantora::testing {

struct TGnuAnswer {
    std::optional<long double> Value;  // when GNU units answered with a plain number
    std::string Text;                  // what it printed, for messages
};

// The value of each dimensionless expression (`units -t -d max`, one run, the expressions on its
// standard input, no shell); throws std::runtime_error when GNU units cannot be run.
std::vector<TGnuAnswer> AskGnuUnits(const std::vector<std::string>& expressions);

}  // namespace quantora::testing
