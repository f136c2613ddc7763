// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Session.h"

#include <filesystem>
#include <optional>

#include "cli/CommandTable.h"
#include "cli/UnitNames.h"
#include "engine/Regional.h"
#include "registry/Names.h"
#include "settings/SettingsFile.h"

namespace quantora::cli {
namespace {

// The separators of the user's locale.
TNumberFormat RegionalFormat() {
    const TRegionalSettings regional = ReadRegionalSettings(TRegionalParts::Separators);
    TNumberFormat format;
    format.DecimalChar = regional.DecimalChar;
    format.ThousandsChar = regional.ThousandsChar;
    return format;
}

// Reads the settings file at `path`. Throws UsageError when it cannot be read (a FIFO or a
// device is refused too). `warning` tells of a file read only in part.
TIniFile ReadSettingsFile(const std::string& path, std::optional<std::string>& warning) {
    std::error_code error;
    TIniFile ini;
    if (!std::filesystem::exists(path, error) || !ini.Load(path)) {
        throw UsageError("cannot read the settings file " + Quoted(path));
    }
    if (ini.Truncated()) {
        warning = IncompleteSettingsText(path);
    }
    return ini;
}

// A command whose arguments name its only category can do with that category alone, unless a
// settings file may have changed it.
TSessionOptions SessionOptionsFor(const TCliOptions& options, const TCommand* command) {
    const std::vector<std::string>& words = options.Positional;
    const bool oneCategory = command != nullptr && command->OneCategoryWith != 0 &&
                             !options.SettingsFile && words.size() == command->OneCategoryWith + 1;
    return TSessionOptions{oneCategory ? words[1] : std::string()};
}

}  // namespace

TSession::TSession(const TCliOptions& options, const TCommand* command)
    : quantora::TSession(SessionOptionsFor(options, command)) {
    TNumberFormat format = RegionalFormat();
    // A settings file's preferences, custom data and category order come before the command
    // line's own options; its window part is not needed here, except the pressure types.
    TWindowState stored;
    if (options.SettingsFile) {
        stored = ReadSettings(ReadSettingsFile(*options.SettingsFile, SettingsWarning),
                              TScreenSize{}, options.DecimalChar.value_or(format.DecimalChar));
    }

    // The command line has the last word.
    Config.ViewType = options.ViewType.value_or(Config.ViewType);
    Config.Precision = options.Precision.value_or(Config.Precision);
    Config.SortUnits = options.SortUnits.value_or(Config.SortUnits);
    format.DecimalChar = options.DecimalChar.value_or(format.DecimalChar);
    format.ThousandsChar = options.ThousandsChar.value_or(format.ThousandsChar);
    if (!options.ThousandsChar) {
        // A decimal character given alone must not also group the thousands.
        format.ThousandsChar = UsableThousandsChar(format.ThousandsChar, format.DecimalChar);
    }
    Context.PressureInType =
        options.PressureInType ? options.PressureInType : PressureSelection(stored.PressureInType);
    Context.PressureOutType = options.PressureOutType ? options.PressureOutType
                                                      : PressureSelection(stored.PressureOutType);

    // The short form, as the commands that print units, has them in the preferences' order.
    if (command == nullptr || command->ShowsUnitOrder) {
        ApplyPreferences();
    }
    format.ViewType = Config.ViewType;
    format.Precision = Config.Precision;
    Context.Format = format;
    Parser.SetDecimalChar(format.DecimalChar);
    CompoundReading = options.Compound;
    InchFractions = options.InchFractions;
    DumpValues = options.Values;
}

int TSession::CategoryNamed(std::string_view name) const {
    const int position = Names.Category(TrimEnds(name));
    if (position < 1) {
        throw UsageError("unknown category " + Quoted(name), UnknownCategoryHint(Categories, name));
    }
    return position;
}

int TSession::UnitPosition(int category, std::string_view name) const {
    // The unit's own name through the hash tables first; symbols, other names and the error
    // texts after it.
    const int position = Names.Unit(category, TrimEnds(name));
    if (position >= 1) {
        return position - 1;
    }
    return NamedUnitPosition(Categories, category, std::string(name));
}

int TSession::SourcePosition(int category, std::string_view name) const {
    return Categories.Item(category).Traits.HasSourceUnit ? UnitPosition(category, name) : -1;
}

}  // namespace quantora::cli
