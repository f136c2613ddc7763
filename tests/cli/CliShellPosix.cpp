// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "CliShell.h"

namespace quantora::testing_support {
namespace {

// `text` in single quotes for the shell.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

std::string CliCommand(const std::vector<std::string>& arguments, const std::string& locale,
                       const std::string& in, const std::string& out, const std::string& err) {
    std::string command = "env -u LANG -u LC_NUMERIC LC_ALL=" + ShellQuoted(locale) + " " +
                          ShellQuoted(QUANTORA_CLI_PATH);
    for (const std::string& argument : arguments) {
        command += " " + ShellQuoted(argument);
    }
    return command + " <" + ShellQuoted(in) + " >" + ShellQuoted(out) + " 2>" + ShellQuoted(err);
}

int RunShellCommand(const std::string& command) {
    const int result = std::system(command.c_str());
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

int ProcessNumber() {
    return static_cast<int>(getpid());
}

}  // namespace quantora::testing_support
