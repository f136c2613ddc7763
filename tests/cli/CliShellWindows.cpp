// SPDX-License-Identifier: GPL-3.0-or-later
#include <process.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "CliShell.h"

namespace quantora::testing_support {
namespace {

// `text` as one argument of a Windows command line: in double quotes, a quote and the
// backslashes before it escaped with backslashes.
std::string CommandLineQuoted(const std::string& text) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    return quoted + std::string(2 * backslashes, '\\') + "\"";
}

}  // namespace

// Windows reads the separators from the user's settings, not from the environment: `locale` is
// passed on all the same, for what does read it.
std::string CliCommand(const std::vector<std::string>& arguments, const std::string& locale,
                       const std::string& in, const std::string& out, const std::string& err) {
    _putenv_s("LC_ALL", locale.c_str());
    std::string command = CommandLineQuoted(QUANTORA_CLI_PATH);
    for (const std::string& argument : arguments) {
        command += " " + CommandLineQuoted(argument);
    }
    command += " <" + CommandLineQuoted(in) + " >" + CommandLineQuoted(out) + " 2>" +
               CommandLineQuoted(err);
    // cmd takes the first and the last quote of its command away.
    return "\"" + command + "\"";
}

// The narrow std::system would read the command in the ANSI code page, as a user's shell does not.
int RunShellCommand(const std::string& command) {
    const int size = static_cast<int>(command.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, command.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, command.data(), size, wide.data(), length);
    return _wsystem(wide.c_str());
}

int ProcessNumber() {
    return _getpid();
}

}  // namespace quantora::testing_support
