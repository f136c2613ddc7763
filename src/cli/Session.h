// SPDX-License-Identifier: GPL-3.0-or-later
// What the commands work on: the settings, the registry with the built-in catalogue, the
// evaluator and the conversion context, set up as a first start of the window would, then
// adjusted by the command-line options. A one-shot conversion of a built-in category builds that
// category alone, and the units are put in order only for commands that print them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/NameLookup.h"
#include "cli/Options.h"
#include "engine/Converter.h"
#include "engine/Parser.h"
#include "registry/Registry.h"
#include "settings/Config.h"
#include "settings/Session.h"

namespace quantora::cli {

struct TCommand;

class TSession : public quantora::TSession {
  public:
    // The session for `command`, or for a conversion in the short form when it is null. Throws
    // UsageError when the options cannot be applied.
    TSession(const TCliOptions& options, const TCommand* command);

    TParser Parser;
    TConvertContext Context{Categories, Parser, {}};
    TNameLookup Names{Categories};
    // --compound and --inch-fractions: a conversion writes the compound reading of its result.
    bool CompoundReading = false;
    bool InchFractions = false;
    // dump --values: the dump shows each unit's value too.
    bool DumpValues = false;
    // What the user is told about the settings file besides the command's output, if anything.
    std::optional<std::string> SettingsWarning;

    // The category named `name` (a to z folded); throws UsageError when there is none.
    [[nodiscard]] int CategoryNamed(std::string_view name) const;
    // The list position (0-based) of the unit of category `category` that `name` names, by its
    // name or a symbol; throws UsageError.
    [[nodiscard]] int UnitPosition(int category, std::string_view name) const;
    // The source position for a conversion: -1 in a category without a source unit, whose source
    // is ignored.
    [[nodiscard]] int SourcePosition(int category, std::string_view name) const;
};

}  // namespace quantora::cli
