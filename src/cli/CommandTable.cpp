// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandTable.h"

#include <algorithm>
#include <array>

namespace quantora::cli {
namespace {

constexpr std::array<TCommand, 8> Commands{{
    {.Name = "convert",
     .Synopsis = "[CATEGORY] FROM TO INPUT",
     .Help = "the result text for one pair of units",
     .Handler = RunConvert,
     .FewestArguments = 3,
     .MostArguments = 4,
     .TakesCompound = true,
     .OneCategoryWith = 4},
    {.Name = "table",
     .Synopsis = "[CATEGORY] FROM INPUT",
     .Help = "every unit: NAME<TAB>TEXT, in display order",
     .Handler = RunTable,
     .FewestArguments = 2,
     .MostArguments = 3,
     .ShowsUnitOrder = true},
    {.Name = "batch",
     .Synopsis = "",
     .Help = "reads lines CATEGORY<TAB>FROM<TAB>TO<TAB>INPUT from\n"
             "standard input, writes one result text per line",
     .Handler = RunBatch},
    {.Name = "units",
     .Synopsis = "CATEGORY",
     .Help = "unit names in display order",
     .Handler = RunUnits,
     .FewestArguments = 1,
     .MostArguments = 1,
     .ShowsUnitOrder = true},
    {.Name = "categories",
     .Synopsis = "",
     .Help = "category names in the category order",
     .Handler = RunCategories,
     .ShowsUnitOrder = true},
    {.Name = "dump",
     .Synopsis = "[--values]",
     .Help = "the catalogue dump (CR LF line ends)",
     .Handler = RunDump,
     .TakesValues = true,
     .ShowsUnitOrder = true},
    {.Name = "eval",
     .Synopsis = "EXPRESSION",
     .Help = "the value of an expression, in AutoFormat",
     .Handler = RunEval,
     .FewestArguments = 1,
     .MostArguments = 1},
    // The definition reads the same with --compound, which is taken and changes nothing.
    {.Name = "info",
     .Synopsis = "[CATEGORY] UNIT",
     .Help = "the unit's definition and where its value comes from",
     .Handler = RunInfo,
     .FewestArguments = 1,
     .MostArguments = 2,
     .TakesCompound = true},
}};

}  // namespace

std::span<const TCommand> CommandTable() {
    return Commands;
}

const TCommand* FindCommand(std::string_view name) {
    const auto* found = std::ranges::find(Commands, name, &TCommand::Name);
    return found == Commands.end() ? nullptr : found;
}

}  // namespace quantora::cli
