#include "cli/Cli.h"

#include <iostream>
#include <optional>

#include "catalogue/Catalogue.h"
#include "registry/Registry.h"
#include "settings/Config.h"

namespace quantora::cli {
namespace {

const char* const UsageText =
    "Usage: quantora-cli [options] COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  categories                 category names in the category order\n"
    "  units CATEGORY             unit names in display order\n"
    "\n"
    "Options:\n"
    "  --sort-units               units in alphabetical order (the default)\n"
    "  --no-sort-units            units in catalogue order\n"
    "  --help                     this text\n"
    "  --version                  the program's version\n"
    "  --                         ends the options\n";

class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Options {
    bool sortUnits = true;
    bool help = false;
    bool version = false;
    std::vector<std::string> positional;
};

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // A lone "-" or a negative number is an input, not an option.
        const bool looksLikeOption = argument.size() > 2 && argument.rfind("--", 0) == 0;
        if (optionsEnded || !looksLikeOption) {
            if (argument == "--" && !optionsEnded) {
                optionsEnded = true;
                continue;
            }
            options.positional.push_back(argument);
        } else if (argument == "--sort-units") {
            options.sortUnits = true;
        } else if (argument == "--no-sort-units") {
            options.sortUnits = false;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else {
            throw UsageError("unknown option " + argument);
        }
    }
    return options;
}

void RequireArguments(const Options& options, std::size_t count) {
    if (options.positional.size() != count + 1) {
        throw UsageError("'" + options.positional.front() + "' takes " + std::to_string(count) +
                         (count == 1 ? " argument" : " arguments"));
    }
}

const TUnits& FindCategoryOrFail(const TCategories& categories, const std::string& name) {
    const int position = categories.FindCategory(name);
    if (position < 0) {
        throw UsageError("unknown category \"" + name + "\"");
    }
    return categories.Item(position);
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::istream& /*in*/, std::ostream& out,
        std::ostream& err) {
    try {
        const Options options = ParseOptions(arguments);
        if (options.help) {
            out << UsageText;
            return ExitOk;
        }
        if (options.version) {
            out << "quantora-cli " << QUANTORA_VERSION << "\n";
            return ExitOk;
        }
        if (options.positional.empty()) {
            throw UsageError("no command given");
        }

        // The same start-up order as the window: the catalogue is built before the defaults.
        TQXConfig config;
        TCategories categories(config);
        BuildCatalogue(categories);
        InitConfig(config);
        config.SortUnits = options.sortUnits;
        if (categories.UnitsSorted != config.SortUnits) {
            categories.SortAllUnits(config.SortUnits);
        }

        const std::string& command = options.positional.front();
        if (command == "categories") {
            RequireArguments(options, 0);
            for (const std::string& name : categories.Tabs.Texts()) {
                out << name << "\n";
            }
            return ExitOk;
        }
        if (command == "units") {
            RequireArguments(options, 1);
            for (const std::string& name :
                 FindCategoryOrFail(categories, options.positional[1]).UnitNames) {
                out << name << "\n";
            }
            return ExitOk;
        }
        throw UsageError("unknown command \"" + command + "\"");
    } catch (const UsageError& error) {
        err << "quantora-cli: " << error.what() << "\n"
            << "Try 'quantora-cli --help' for more information.\n";
        return ExitUsage;
    }
}

}  // namespace quantora::cli
