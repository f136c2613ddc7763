// The user's preferences while the program runs, and the two default fonts.
#pragma once

#include <cstdint>
#include <string>

namespace quantora {

// Result formats of `ViewType`.
enum TViewType : int {
    AutoFormat = 1,
    Scientific = 2,
    Fixed = 3,
    FixedThousands = 4,
};

// Search styles of the Locate dialog (`FindStyle`).
enum TFindStyle : int {
    FindAnywhere = 1,
    FindStartOfName = 2,
};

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

// Every field starts zero, false or empty: the catalogue is built before the defaults are set,
// so nothing is sorted while it is built.
struct TQXConfig {
    int Precision = 0;
    int ViewType = 0;
    bool SortUnits = false;
    bool SortCategories = false;
    bool ShowAllResults = false;
    bool ShowToolbar = false;
    bool ShowIndexTabs = false;
    int FindStyle = 0;
    std::string CalcProgram;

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
