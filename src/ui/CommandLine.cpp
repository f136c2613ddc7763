#include "ui/CommandLine.h"

#include <string_view>

namespace quantora {

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out) {
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "--help" || argument == "-h") {
            out << "Usage: quantora [--help] [--version]\n"
                   "\n"
                   "Opens the Quantora unit converter window; a copy already running comes to\n"
                   "the front instead. Conversions on the command line: quantora-cli --help.\n"
                   "\n"
                   "  -h, --help  show this help and exit\n"
                   "  --version   show the version and exit\n";
            return 0;
        }
        if (argument == "--version") {
            out << "quantora " << QUANTORA_VERSION << "\n";
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace quantora
