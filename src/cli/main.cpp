#include <iostream>

#include "cli/Cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Output goes out in blocks; `batch` flushes it itself before it waits for input.
    std::cin.tie(nullptr);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return quantora::cli::Run(arguments, std::cin, std::cout, std::cerr);
}
