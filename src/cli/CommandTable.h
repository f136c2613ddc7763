// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of quantora-cli, one row each: the one list that the dispatch, the session, the
// usage text and the tests of the completion scripts read.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "cli/Commands.h"

namespace quantora::cli {

using TCommandHandler = int (*)(TSession& session, const TArguments& arguments, TStreams streams);

struct TCommand {
    std::string_view Name;
    // The arguments after the name, as the usage text shows them.
    std::string_view Synopsis;
    // The usage text's description; a line break continues it under its first line.
    std::string_view Help;
    TCommandHandler Handler;
    // How many arguments it takes; the handler sees no other number.
    std::size_t FewestArguments = 0;
    std::size_t MostArguments = 0;
    // --compound and --values are refused with every other command.
    bool TakesCompound = false;
    bool TakesValues = false;
    // The units in the order of the preferences, for a command that prints them.
    bool ShowsUnitOrder = false;
    // With this many arguments the first names the command's only category, so that a built-in
    // one is built alone; 0 for a command that needs them all.
    std::size_t OneCategoryWith = 0;
};

// Every command, in the order of the usage text.
[[nodiscard]] std::span<const TCommand> CommandTable();

// The command named `name` exactly, or null: the words are then a conversion in the short form.
[[nodiscard]] const TCommand* FindCommand(std::string_view name);

}  // namespace quantora::cli
