// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>

#include "cli/Cli.h"
#include "system/Platform.h"

int main(int argc, char** argv) {
    // Output past the user's file size limit is then a failed write, reported as such.
    quantora::platform::FailWritesPastTheSizeLimit();
    quantora::platform::UseBinaryStandardStreams();
    std::ios::sync_with_stdio(false);
    // Output goes out in blocks; `batch` flushes it itself before it waits for input.
    std::cin.tie(nullptr);
    const std::vector<std::string> arguments = quantora::platform::CommandLineArguments(argc, argv);
    return quantora::cli::Run(arguments, std::cin, std::cout, std::cerr);
}
