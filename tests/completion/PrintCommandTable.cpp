// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the commands and options of quantora-cli from their tables, one a line, for the tests of
// the completion scripts: "command NAME", "option NAME" and, for an option that takes a value,
// "option NAME value".
#include <iostream>

#include "cli/CommandTable.h"
#include "cli/Options.h"

int main() {
    for (const quantora::cli::TCommand& command : quantora::cli::CommandTable()) {
        std::cout << "command " << command.Name << "\n";
    }
    for (const quantora::cli::TOption& option : quantora::cli::OptionTable()) {
        std::cout << "option " << option.Name << (option.Value.empty() ? "" : " value") << "\n";
    }
    return std::cout.flush() ? 0 : 1;
}
