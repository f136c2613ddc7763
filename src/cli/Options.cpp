// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/Converter.h"
#include "engine/Format.h"
#include "registry/Names.h"
#include "settings/Config.h"
#include "settings/Preferences.h"

namespace quantora::cli {

const char* const UsageText =
    "Usage: quantora-cli [options] INPUT FROM [to|in] TO\n"
    "       quantora-cli [options] COMMAND [ARGUMENTS]\n"
    "\n"
    "  quantora-cli 60 mph km/h           60 mile/hour in kilometer/hour (Speed)\n"
    "  quantora-cli 100 °F to °C          100 Fahrenheit in Celsius (Temperature)\n"
    "  quantora-cli 5 ft 11 in to cm      5 foot 11 inch in centimeter (Length)\n"
    "\n"
    "Commands:\n"
    "  convert [CATEGORY] FROM TO INPUT   the result text for one pair of units\n"
    "  table [CATEGORY] FROM INPUT        every unit: NAME<TAB>TEXT, in display order\n"
    "  batch                              reads lines CATEGORY<TAB>FROM<TAB>TO<TAB>INPUT from\n"
    "                                     standard input, writes one result text per line\n"
    "  units CATEGORY                     unit names in display order\n"
    "  categories                         category names in the category order\n"
    "  dump [--values]                    the catalogue dump (CR LF line ends)\n"
    "  eval EXPRESSION                    the value of an expression, in AutoFormat\n"
    "  info [CATEGORY] UNIT               the unit's definition and where its value comes from\n"
    "\n"
    "FROM, TO and UNIT are unit names or symbols (\"kilometer/hour\", \"km/h\", \"lb\", \"sq "
    "ft\"),\n"
    "also in the plural and with \"per\" (\"gallons\", \"kilometres per hour\"); quote a name\n"
    "with blanks or brackets (\"gallon (UK)\").\n"
    "Without CATEGORY, the one category that holds the units is used; a scale's name means a\n"
    "temperature, \"delta F\" or \"Δ°F\" a difference.\n"
    "In Fractions FROM is ignored and may be \"-\". An INPUT that starts with \"-\" is an input.\n"
    "A compound INPUT (5'11\", 5 ft 11 in, 6 lb 4 oz, 11 st 6 lb, 1:30:00, 1 h 30 min,\n"
    "12°30'15\") is a value of its largest unit; in the short form it needs only TO.\n"
    "\n"
    "Options:\n"
    "  --format auto|scientific|fixed|thousands   result format (default auto)\n"
    "  --precision N              decimals, 0 to 9 (default 4; not used by auto)\n"
    "  --decimal-char C           decimal character (default: the locale's)\n"
    "  --thousands-char C         thousands separator (a blank too); an empty argument\n"
    "                             means none\n"
    "  --pressure-in absolute|gauge   pressure type of the source unit (default absolute)\n"
    "  --pressure-out absolute|gauge  pressure type of the target unit (default absolute)\n"
    "  --sort-units               units in alphabetical order (the default)\n"
    "  --no-sort-units            units in catalogue order\n"
    "  --compound                 a conversion writes the compound reading of its result\n"
    "                             when TO is a unit of feet and inches, pounds and ounces,\n"
    "                             stone and pounds, h/min/s or degrees/minutes/seconds\n"
    "  --inch-fractions           the same, with inches to 1/16 (5 ft 10 7/8 in)\n"
    "  --settings FILE            preferences, custom categories and units and the category\n"
    "                             order from a settings file (never written); the options\n"
    "                             above override its preferences\n"
    "  --help                     this text\n"
    "  --version                  the program's version\n"
    "  --                         ends the options\n"
    "\n"
    "Exit status: 0 converted, 1 the text is an error message (in table and batch: any\n"
    "of them), 2 usage error, 3 internal error.\n";

namespace {

// Options that take a value, as "--name value" or "--name=value".
enum class TValueOption {
    Format,
    Precision,
    DecimalChar,
    ThousandsChar,
    PressureIn,
    PressureOut,
    Settings,
};

struct TNamedValueOption {
    std::string_view Name;
    TValueOption Option;
};

constexpr TNamedValueOption ValueOptions[] = {
    {"--format", TValueOption::Format},
    {"--precision", TValueOption::Precision},
    {"--decimal-char", TValueOption::DecimalChar},
    {"--thousands-char", TValueOption::ThousandsChar},
    {"--pressure-in", TValueOption::PressureIn},
    {"--pressure-out", TValueOption::PressureOut},
    {"--settings", TValueOption::Settings},
};

TViewType ParseFormat(const std::string& value) {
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

int ParsePrecision(const std::string& value) {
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

TPressureType ParsePressureType(const std::string& name, const std::string& value) {
    if (value == "absolute") {
        return TPressureType::Absolute;
    }
    if (value == "gauge") {
        return TPressureType::Gauge;
    }
    throw UsageError(name + " takes absolute or gauge, not \"" + value + "\"");
}

// A separator is one character, and not one that expressions or numbers are made of. Only
// results carry the thousands separator, so it may be a blank.
std::string ParseSeparator(const std::string& name, const std::string& value, bool isThousands) {
    if (value.empty() && isThousands) {
        return value;
    }
    constexpr std::string_view Reserved = "0123456789+-*/^()eE\t";
    const bool blank = value == " " && !isThousands;
    if (CharacterCount(value) != 1 || Reserved.find(value.front()) != std::string_view::npos ||
        blank) {
        throw UsageError(name + " takes one character other than a digit, " +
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
bool IsOption(const std::string& argument) {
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

void SetValueOption(TCliOptions& options, TValueOption option, const std::string& name,
                    const std::string& value) {
    switch (option) {
        case TValueOption::Format:
            options.ViewType = ParseFormat(value);
            break;
        case TValueOption::Precision:
            options.Precision = ParsePrecision(value);
            break;
        case TValueOption::DecimalChar:
            options.DecimalChar = ParseSeparator(name, value, false);
            break;
        case TValueOption::ThousandsChar:
            options.ThousandsChar = ParseSeparator(name, value, true);
            break;
        case TValueOption::PressureIn:
            options.PressureInType = ParsePressureType(name, value);
            break;
        case TValueOption::PressureOut:
            options.PressureOutType = ParsePressureType(name, value);
            break;
        case TValueOption::Settings:
            if (value.empty()) {
                throw UsageError(name + " needs a file");
            }
            options.SettingsFile = value;
            break;
    }
}

// True when `argument` set a flag.
bool SetFlag(TCliOptions& options, const std::string& argument) {
    if (argument == "--sort-units") {
        options.SortUnits = true;
    } else if (argument == "--no-sort-units") {
        options.SortUnits = false;
    } else if (argument == "--values") {
        options.Values = true;
    } else if (argument == "--compound") {
        options.Compound = true;
    } else if (argument == "--inch-fractions") {
        options.Compound = true;
        options.InchFractions = true;
    } else if (argument == "--help") {
        options.Help = true;
    } else if (argument == "--version") {
        options.Version = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace

TCliOptions ParseOptions(const std::vector<std::string>& arguments) {
    TCliOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !IsOption(argument)) {
            options.Positional.push_back(argument);
            continue;
        }
        if (SetFlag(options, argument)) {
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        bool known = false;
        for (const TNamedValueOption& valueOption : ValueOptions) {
            if (name != valueOption.Name) {
                continue;
            }
            known = true;
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                throw UsageError(name + " needs a value");
            }
            SetValueOption(options, valueOption.Option, name, value);
        }
        if (!known) {
            throw UsageError("unknown option " + argument +
                             " (an INPUT that starts with \"--\" may follow \"--\")");
        }
    }
    return options;
}

}  // namespace quantora::cli
