// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Options.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "engine/Converter.h"
#include "engine/Format.h"
#include "registry/Names.h"
#include "settings/Config.h"
#include "settings/Preferences.h"

namespace quantora::cli {

namespace {

[[nodiscard]] TViewType ParseFormat(const std::string& value) {
    std::string names;
    for (std::size_t f = 0; f < ResultFormats.size(); ++f) {
        if (value == ResultFormats[f].Option) {
            return ViewTypeAt(f);
        }
        names += (f == 0 ? "" : f + 1 == ResultFormats.size() ? " or " : ", ");
        names += ResultFormats[f].Option;
    }
    throw UsageError("--format takes " + names + ", not \"" + value + "\"");
}

[[nodiscard]] int ParsePrecision(const std::string& value) {
    int precision = -1;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, precision);
    if (error != std::errc() || stop != end || PrecisionPreference.Clamp(precision) != precision) {
        throw UsageError("--precision takes a whole number from " +
                         std::to_string(PrecisionPreference.Min) + " to " +
                         std::to_string(PrecisionPreference.Max) + ", not \"" + value + "\"");
    }
    return precision;
}

[[nodiscard]] TPressureType ParsePressureType(std::string_view name, const std::string& value) {
    if (value == "absolute") {
        return TPressureType::Absolute;
    }
    if (value == "gauge") {
        return TPressureType::Gauge;
    }
    throw UsageError(std::string(name) + " takes absolute or gauge, not \"" + value + "\"");
}

// A separator is one character, and not one that expressions or numbers are made of. Only
// results carry the thousands separator, so it may be a blank.
[[nodiscard]] std::string ParseSeparator(std::string_view name, const std::string& value,
                                         bool isThousands) {
    if (value.empty() && isThousands) {
        return value;
    }
    constexpr std::string_view Reserved = "0123456789+-*/^()eE\t";
    const bool blank = value == " " && !isThousands;
    if (CharacterCount(value) != 1 || Reserved.find(value.front()) != std::string_view::npos ||
        blank) {
        throw UsageError(std::string(name) + " takes one character other than a digit, " +
                         (isThousands ? "" : "a blank, ") + "\"E\" or an operator, not \"" + value +
                         "\"");
    }
    return value;
}

bool IsSmallLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// "--name" or "--name=value" with a name of small letters and hyphens; anything else that
// starts with "-" ("--3", "-(2)") is an input.
[[nodiscard]] bool IsOption(const std::string& argument) {
    if (argument.size() < 3 || argument.rfind("--", 0) != 0 || !IsSmallLetter(argument[2])) {
        return false;
    }
    const std::size_t end = std::min(argument.find('='), argument.size());
    for (std::size_t i = 2; i < end; ++i) {
        if (!IsSmallLetter(argument[i]) && argument[i] != '-') {
            return false;
        }
    }
    return true;
}

// The file of --settings.
[[nodiscard]] std::string ParseSettingsFile(std::string_view name, const std::string& value) {
    if (value.empty()) {
        throw UsageError(std::string(name) + " needs a file");
    }
    return value;
}

// The order of the usage text.
constexpr TOption Options[] = {
    {.Name = "--format",
     .Value = "auto|scientific|fixed|thousands",
     .Help = "result format (default auto)",
     .Set = [](TCliOptions& o, std::string_view,
               const std::string& v) { o.ViewType = ParseFormat(v); },
     .HelpColumn = 45},
    {.Name = "--precision",
     .Value = "N",
     .Help = "decimals, 0 to 9 (default 4; not used by auto)",
     .Set = [](TCliOptions& o, std::string_view,
               const std::string& v) { o.Precision = ParsePrecision(v); }},
    {.Name = "--decimal-char",
     .Value = "C",
     .Help = "decimal character (default: the locale's)",
     .Set = [](TCliOptions& o, std::string_view n,
               const std::string& v) { o.DecimalChar = ParseSeparator(n, v, false); }},
    {.Name = "--thousands-char",
     .Value = "C",
     .Help = "thousands separator (a blank too); an empty argument\nmeans none",
     .Set = [](TCliOptions& o, std::string_view n,
               const std::string& v) { o.ThousandsChar = ParseSeparator(n, v, true); }},
    {.Name = "--pressure-in",
     .Value = "absolute|gauge",
     .Help = "pressure type of the source unit (default absolute)",
     .Set = [](TCliOptions& o, std::string_view n,
               const std::string& v) { o.PressureInType = ParsePressureType(n, v); },
     .HelpColumn = 33},
    {.Name = "--pressure-out",
     .Value = "absolute|gauge",
     .Help = "pressure type of the target unit (default absolute)",
     .Set = [](TCliOptions& o, std::string_view n,
               const std::string& v) { o.PressureOutType = ParsePressureType(n, v); },
     .HelpColumn = 33},
    {.Name = "--sort-units",
     .Help = "units in alphabetical order (the default)",
     .Set = [](TCliOptions& o, std::string_view, const std::string&) { o.SortUnits = true; }},
    {.Name = "--no-sort-units",
     .Help = "units in catalogue order",
     .Set = [](TCliOptions& o, std::string_view, const std::string&) { o.SortUnits = false; }},
    {.Name = "--compound",
     .Help = "a conversion writes the compound reading of its result\n"
             "when TO is a unit of feet and inches, pounds and ounces,\n"
             "stone and pounds, h/min/s or degrees/minutes/seconds",
     .Set = [](TCliOptions& o, std::string_view, const std::string&) { o.Compound = true; }},
    {.Name = "--inch-fractions",
     .Help = "the same, with inches to 1/16 (5 ft 10 7/8 in)",
     .Set =
         [](TCliOptions& o, std::string_view, const std::string&) {
             o.Compound = true;
             o.InchFractions = true;
         }},
    {.Name = "--settings",
     .Value = "FILE",
     .Help = "preferences, custom categories and units and the category\n"
             "order from a settings file (never written); the options\n"
             "above override its preferences",
     .Set = [](TCliOptions& o, std::string_view n,
               const std::string& v) { o.SettingsFile = ParseSettingsFile(n, v); }},
    // Described with dump, the one command that takes it.
    {.Name = "--values",
     .Set = [](TCliOptions& o, std::string_view, const std::string&) { o.Values = true; }},
    {.Name = "--help",
     .Help = "this text",
     .Set = [](TCliOptions& o, std::string_view, const std::string&) { o.Help = true; }},
    {.Name = "--version",
     .Help = "the program's version",
     .Set = [](TCliOptions& o, std::string_view, const std::string&) { o.Version = true; }},
    // The parser reads it itself: after it, every argument is a positional one.
    {.Name = OptionsEnd, .Help = "ends the options"},
};

// The value of the option `name` at arguments[i]: after its "=", or else the next argument, which
// `i` then moves to.
[[nodiscard]] std::string OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                      const std::string& name) {
    const std::string& argument = arguments[i];
    const std::size_t equals = argument.find('=');
    if (equals != std::string::npos) {
        return argument.substr(equals + 1);
    }
    if (i + 1 < arguments.size()) {
        return arguments[++i];
    }
    throw UsageError(name + " needs a value");
}

[[nodiscard]] const TOption* FindOption(std::string_view name) {
    const auto* found = std::ranges::find(Options, name, &TOption::Name);
    return found == std::end(Options) || found->Set == nullptr ? nullptr : found;
}

}  // namespace

std::span<const TOption> OptionTable() {
    return Options;
}

TCliOptions ParseOptions(const std::vector<std::string>& arguments) {
    TCliOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == OptionsEnd && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !IsOption(argument)) {
            options.Positional.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const TOption* option = FindOption(name);
        // A flag is the whole argument: "--sort-units=1" is no option of ours.
        const bool isFlag = option != nullptr && option->Value.empty();
        if (option == nullptr || (isFlag && equals != std::string::npos)) {
            throw UsageError("unknown option " + argument +
                             " (an INPUT that starts with \"--\" may follow \"--\")");
        }
        option->Set(options, name, isFlag ? std::string() : OptionValue(arguments, i, name));
    }
    return options;
}

}  // namespace quantora::cli
