// SPDX-License-Identifier: GPL-3.0-or-later
// How quantora-cli is started through the system's shell, one file per system.
#pragma once

#include <string>
#include <vector>

namespace quantora::testing_support {

// The shell command that runs quantora-cli with `arguments` under `locale`, reading `in`, writing
// `out` and `err`.
std::string CliCommand(const std::vector<std::string>& arguments, const std::string& locale,
                       const std::string& in, const std::string& out, const std::string& err);

// Runs `command` (UTF-8) through the shell and returns the program's exit status; -1 when it did
// not exit.
int RunShellCommand(const std::string& command);

// This process's number, which keeps the files of test programs running side by side apart.
int ProcessNumber();

}  // namespace quantora::testing_support
