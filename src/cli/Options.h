// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of quantora-cli as data: options may stand before or after the command, and
// "--" ends them. Options not given stay empty, so a settings file can supply them first.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Converter.h"

namespace quantora::cli {

// A command line that cannot be run; the message is for the user, and the hint, when there is
// one, a line that may help them.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& message, std::string hint = {})
        : std::runtime_error(message), Hint(std::move(hint)) {}
    std::string Hint;
};

struct TCliOptions {
    std::optional<TViewType> ViewType;
    std::optional<int> Precision;
    std::optional<std::string> DecimalChar;
    std::optional<std::string> ThousandsChar;  // empty: no separator
    std::optional<TPressureType> PressureInType;
    std::optional<TPressureType> PressureOutType;
    std::optional<bool> SortUnits;
    std::optional<std::string> SettingsFile;  // read, never written
    bool Values = false;                      // dump --values
    bool Compound = false;                    // the compound reading of a conversion
    bool InchFractions = false;               // inches of that reading to 1/16
    bool Help = false;
    bool Version = false;
    std::vector<std::string> Positional;  // the command and its arguments
};

// Reads `arguments` (without the program name). Throws UsageError.
TCliOptions ParseOptions(const std::vector<std::string>& arguments);

// The usage text of --help.
extern const char* const UsageText;

}  // namespace quantora::cli
