// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/TerminalOptions.h"

#include <algorithm>

#include "engine/Version.h"

namespace quantora {
namespace {

// Printed whole for --help or -h, with the program's name written in rather than taken from the
// arguments.
const char* const WindowUsageText =
    "Usage: quantora [-iconic] [--conversion TEXT] [Qt options]\n"
    "       quantora --help | --version\n"
    "\n"
    "Opens the Quantora unit converter window. Only one copy runs for a user: a second\n"
    "start brings the running window to the front.\n"
    "\n"
    "Options:\n"
    "  -iconic                    starts with the window minimized\n"
    "  --conversion TEXT          shows a conversion: category, from-unit, to-unit and input,\n"
    "                             separated by tabs (the desktop's search opens it so)\n"
    "  --help                     this text\n"
    "  --version                  the program's version and licence\n"
    "\n"
    "The standard options of Qt programs apply too, such as -platform NAME, -style NAME\n"
    "and -reverse. Conversions on the command line: quantora-cli --help.\n";

// Only an exact match of a whole argument counts, in any position: "--help=x" or "--helpme" does
// not, but "--help" given as the text after --conversion does.
bool Asks(const std::vector<std::string>& arguments, const char* option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

}  // namespace

std::optional<std::string> TerminalAnswer(const std::vector<std::string>& arguments) {
    // Help is checked before version, so "--version --help" prints the usage text.
    if (Asks(arguments, "--help") || Asks(arguments, "-h")) {
        return std::string(WindowUsageText);
    }
    if (Asks(arguments, "--version")) {
        return VersionNotice("quantora");
    }
    // Any other arguments, unknown ones included, go on to the window; nothing here rejects an
    // option.
    return std::nullopt;
}

}  // namespace quantora
