// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include <exception>
#include <iostream>
#include <new>

#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "cli/Session.h"
#include "cli/ShortForm.h"
#include "cli/Usage.h"
#include "engine/Version.h"
#include "registry/Names.h"

namespace quantora::cli {
namespace {

constexpr const char* Forms =
    "A conversion is INPUT FROM [to|in] TO, as in: quantora-cli 60 mph km/h; the commands are "
    "in 'quantora-cli --help'";

// Words that are neither a command nor the short form: what was wrong with them.
UsageError NotACommandLine(const TArguments& words) {
    if (words.size() == 4) {
        return UsageError(Quoted(words[2]) + " stands where \"to\" or \"in\" goes", Forms);
    }
    if (words.size() == 1) {
        return UsageError("unknown command " + Quoted(words.front()), Forms);
    }
    return UsageError("a conversion takes 3 words, or 4 with \"to\" or \"in\": " +
                          std::to_string(words.size()) + " given",
                      Forms);
}

// Throws UsageError unless `command` takes that many arguments.
void RequireArguments(const TCommand& command, const TArguments& arguments) {
    const std::size_t fewest = command.FewestArguments;
    const std::size_t most = command.MostArguments;
    if (arguments.size() >= fewest && arguments.size() <= most) {
        return;
    }
    std::string counts = std::to_string(fewest);
    for (std::size_t count = fewest + 1; count <= most; ++count) {
        counts += (count == most ? " or " : ", ") + std::to_string(count);
    }
    throw UsageError("'" + std::string(command.Name) + "' takes " + counts +
                     (most == 1 ? " argument" : " arguments"));
}

// Runs `command`, or the conversion in the short form when it is null.
[[nodiscard]] int Dispatch(TSession& session, const TCliOptions& options, const TCommand* command,
                           TStreams streams) {
    if (options.Values && (command == nullptr || !command->TakesValues)) {
        throw UsageError("--values goes only with 'dump'");
    }
    if (options.Compound && command != nullptr && !command->TakesCompound) {
        throw UsageError("--compound goes only with a conversion");
    }
    if (command != nullptr) {
        const TArguments arguments(options.Positional.begin() + 1, options.Positional.end());
        RequireArguments(*command, arguments);
        return command->Handler(session, arguments, streams);
    }
    if (IsShortForm(session, options.Positional)) {
        return RunShortForm(session, options.Positional, streams);
    }
    throw NotACommandLine(options.Positional);
}

// Flushes what is left of the output; false, with a message, when any of it could not be
// written (a full disk, a file size limit), so a script never takes a cut result for a whole one.
[[nodiscard]] bool OutputWritten(std::ostream& out, std::ostream& err) {
    if (out.flush()) {
        return true;
    }
    err << "quantora-cli: the output could not be written\n";
    return false;
}

}  // namespace

int Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
        std::ostream& err) {
    try {
        const TCliOptions options = ParseOptions(arguments);
        if (options.Help) {
            out << UsageText();
            return ExitOk;
        }
        if (options.Version) {
            out << VersionNotice("quantora-cli");
            return ExitOk;
        }
        if (options.Positional.empty()) {
            throw UsageError("no command given");
        }
        const TCommand* command = FindCommand(options.Positional.front());
        TSession session(options, command);
        if (session.SettingsWarning) {
            err << "quantora-cli: " << *session.SettingsWarning << "\n";
        }
        const int status = Dispatch(session, options, command, TStreams{in, out, err});
        return OutputWritten(out, err) ? status : ExitUsage;
    } catch (const UsageError& error) {
        err << "quantora-cli: " << error.what() << "\n";
        if (!error.Hint.empty()) {
            err << error.Hint << "\n";
        }
        err << "Try 'quantora-cli --help' for more information.\n";
        return ExitUsage;
    } catch (const std::bad_alloc&) {
        err << "quantora-cli: not enough memory\n";
    } catch (const std::exception& error) {
        err << "quantora-cli: internal error: " << error.what() << "\n";
    } catch (...) {
        err << "quantora-cli: internal error\n";
    }
    return ExitInternalError;
}

}  // namespace quantora::cli
