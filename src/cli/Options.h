// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of quantora-cli as data: options may stand before or after the command, and
// "--" ends them. Options not given stay empty, so a settings file can supply them first.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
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
[[nodiscard]] TCliOptions ParseOptions(const std::vector<std::string>& arguments);

// The argument after which every argument is a positional one.
inline constexpr std::string_view OptionsEnd = "--";

// An option, as the parser, the usage text and the tests of the completion scripts read it.
struct TOption {
    std::string_view Name;
    // What the value is, as the usage text shows it ("N"); empty for a flag, which takes none.
    std::string_view Value = {};
    // The usage text's description, a line break continuing it under its first line; empty for
    // an option described with its command.
    std::string_view Help = {};
    // Sets the option from its value (empty for a flag); throws UsageError. Null for OptionsEnd.
    void (*Set)(TCliOptions& options, std::string_view name, const std::string& value) = nullptr;
    // Where the description starts: a long form pushes it right, level with its neighbours'.
    std::size_t HelpColumn = 29;
};

// Every option, in the order of the usage text.
[[nodiscard]] std::span<const TOption> OptionTable();

}  // namespace quantora::cli
