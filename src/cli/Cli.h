// SPDX-License-Identifier: GPL-3.0-or-later
// quantora-cli: the converter's core without a window, for scripts.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quantora::cli {

// Exit statuses.
inline constexpr int ExitOk = 0;
inline constexpr int ExitConversionError = 1;
inline constexpr int ExitUsage = 2;
// A fault of the program itself (or too little memory), with a message, instead of an abort.
inline constexpr int ExitInternalError = 3;

// Runs one command line (without the program name) and returns the exit status.
[[nodiscard]] int Run(const std::vector<std::string>& arguments, std::istream& in,
                      std::ostream& out, std::ostream& err);

}  // namespace quantora::cli
