// SPDX-License-Identifier: GPL-3.0-or-later
// The user's preferences while the program runs, and the two default fonts.
#pragma once

#include <cstdint>
#include <string>

// The result formats of `ViewType` and the search styles of `FindStyle`.
#include "engine/Format.h"
#include "registry/Locate.h"

namespace quantora {

// Colour in the settings file's encoding: red + 256 * green + 65536 * blue, or a system colour
// as INT32_MIN + its number.
inline constexpr std::int32_t SystemWindowTextColor = -2147483640;

// A font as plain data, so the core can store and compare fonts without a toolkit.
struct TFontData {
    std::string Name;
    int Size = 0;  // points
    bool Bold = false;
    bool Italic = false;
    std::int32_t Color = SystemWindowTextColor;

    bool operator==(const TFontData&) const = default;
};

// Every field starts zero, false or empty; InitConfig gives the defaults.
struct TQXConfig {
    int Precision = 0;
    TViewType ViewType{};
    bool SortUnits = false;
    bool SortCategories = false;
    bool ShowAllResults = false;
    bool ShowToolbar = false;
    bool ShowIndexTabs = false;
    TFindStyle FindStyle{};
    std::string CalcProgram;
    bool InchFractions = false;  // the compound reading's inches to 1/16
    bool KeepHistory = false;    // the conversions finished go into the history

    bool operator==(const TQXConfig&) const = default;
};

// Sets every field of `config` to its default.
void InitConfig(TQXConfig& config);

// The defaults of the main window's font and of the category index tabs' font.
struct TDefaultFonts {
    TFontData DefaultFont1;
    TFontData DefaultFont2;
};
TDefaultFonts CreateDefaultFonts();

}  // namespace quantora
