// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Usage.h"

#include <algorithm>
#include <string_view>

#include "cli/CommandTable.h"
#include "cli/Options.h"

namespace quantora::cli {
namespace {

constexpr std::string_view Forms =
    "Usage: quantora-cli [options] INPUT FROM [to|in] TO\n"
    "       quantora-cli [options] COMMAND [ARGUMENTS]\n"
    "\n"
    "  quantora-cli 60 mph km/h           60 mile/hour in kilometer/hour (Speed)\n"
    "  quantora-cli 100 °F to °C          100 Fahrenheit in Celsius (Temperature)\n"
    "  quantora-cli 5 ft 11 in to cm      5 foot 11 inch in centimeter (Length)\n"
    "\n";

constexpr std::string_view Names =
    "FROM, TO and UNIT are unit names or symbols (\"kilometer/hour\", \"km/h\", \"lb\", \"sq "
    "ft\"),\n"
    "also in the plural and with \"per\" (\"gallons\", \"kilometres per hour\"); quote a name\n"
    "with blanks or brackets (\"gallon (UK)\").\n"
    "Without CATEGORY, the one category that holds the units is used; a scale's name means a\n"
    "temperature, \"delta F\" or \"Δ°F\" a difference.\n"
    "In Fractions FROM is ignored and may be \"-\". An INPUT that starts with \"-\" is an input.\n"
    "A compound INPUT (5'11\", 5 ft 11 in, 6 lb 4 oz, 11 st 6 lb, 1:30:00, 1 h 30 min,\n"
    "12°30'15\") is a value of its largest unit; in the short form it needs only TO.\n"
    "\n";

constexpr std::string_view ExitStatuses =
    "Exit status: 0 converted, 1 the text is an error message (in table and batch: any\n"
    "of them), 2 usage error, 3 internal error.\n";

// Where the description of a command starts.
constexpr std::size_t CommandHelpColumn = 37;

// One entry: "  FORM", the description from `column` on (two blanks after a longer form), its
// further lines under its first.
void AppendEntry(std::string& text, const std::string& form, std::string_view help,
                 std::size_t column) {
    std::string line = "  " + form;
    line.resize(std::max(column, line.size() + 2), ' ');
    text += line;
    for (std::size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
        text.append(help.substr(0, end)).append("\n").append(column, ' ');
        help.remove_prefix(end + 1);
    }
    text.append(help).append("\n");
}

std::string Form(std::string_view name, std::string_view arguments) {
    std::string form(name);
    if (!arguments.empty()) {
        form.append(" ").append(arguments);
    }
    return form;
}

}  // namespace

std::string UsageText() {
    std::string text(Forms);
    text += "Commands:\n";
    for (const TCommand& command : CommandTable()) {
        AppendEntry(text, Form(command.Name, command.Synopsis), command.Help, CommandHelpColumn);
    }
    text += "\n";
    text += Names;
    text += "Options:\n";
    for (const TOption& option : OptionTable()) {
        if (!option.Help.empty()) {
            AppendEntry(text, Form(option.Name, option.Value), option.Help, option.HelpColumn);
        }
    }
    text += "\n";
    text += ExitStatuses;
    return text;
}

}  // namespace quantora::cli
