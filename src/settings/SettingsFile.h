// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: where it lives, and reading and writing preferences, window state, the
// category order, custom categories, custom units and the conversion memory.
//
// The core reads and writes everything; the window only applies what it is handed. At start-up
// the window follows this order (the core's part is TSession's):
//   1. CreateDefaultFonts -> BuildCatalogue -> InitConfig (a TSession made).
//   2. location = SettingsFileLocation(program path, TSettingsEnvironment::Current());
//      ini.Load(location.ReadPath) (a failure leaves the INI empty: every key its default);
//      state = LoadConfig(ini, Config, Categories, fonts, screen size, regional DecimalChar)
//      (TSession::ReadSettings).
//      The core has now added the custom categories, ordered (and, with SortCategories,
//      sorted) the tabs, read every option into Config, sorted the units as SortUnits says
//      (ApplyUnitOrder), and read the custom units and every category's conversion memory.
//   3. The window applies `state`: FormLeft/Top/Width/Height fitted onto a screen
//      (FitOnScreens), then maximized when IsMaximized; Font1 to the window,
//      Font2 to the index tabs (a font that cannot be applied: the default font of its group),
//      PressureInType/PressureOutType to the selectors (outside 0..1: no selection).
//   4. ApplySettings (its core part is TSession::ApplyPreferences: the registry sorts additions
//      as the preferences say from now on; its unit sorting is a no-op here), show the window,
//      SelectCategory(state.ActiveCategory) (empty or unknown: the first tab), then restore the
//      toolbar from state.Toolbar.
// At exit the window fills a TWindowState with its bounds (also when maximized), maximized
// state, fonts, pressure selectors and toolbar, and calls SaveConfig(location.WritePath, ...);
// a failed save needs no message (the previous file is then intact), a refused one is said once
// (TooLargeSettingsText). A file that could not be read, or not to its end, was reported once at
// start-up (UnreadSettingsText, IncompleteSettingsText) and is not written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Converter.h"
#include "settings/Config.h"
#include "settings/History.h"
#include "settings/IniFile.h"
#include "settings/OtherCopies.h"

namespace quantora {

class TCategories;

// ---- Location ----

// What the location depends on besides the program's path; tests pass their own.
struct TSettingsEnvironment {
    std::string XdgConfigHome;  // $XDG_CONFIG_HOME (ignored unless absolute)
    std::string Home;           // $HOME
    std::string AppData;        // %APPDATA% (Windows)

    // The environment of this process.
    static TSettingsEnvironment Current();
};

struct TSettingsLocation {
    std::string ReadPath;   // the file to read; may not exist
    std::string WritePath;  // the file to write: always "<program base name>.ini"
};

// Name of the standard settings file, read when the program's own file does not exist.
inline constexpr const char* FallbackIniName = "ZENTRIX.INI";

// Beside the program as "<program base name>.ini" only for a portable copy: a settings file
// ("<program base name>.ini" or "ZENTRIX.INI", or a link in its place) is there already, the
// program's folder belongs to the user, may be written by the user and by no other account, and
// the settings files found there belong to the user too. Else in $XDG_CONFIG_HOME/Quantora/
// (default ~/.config/Quantora/; %APPDATA%\Quantora on Windows); beside the program also when
// the user has no such folder (no home).
// In either folder the program's own file is read when it exists, else "ZENTRIX.INI" when that
// exists, else nothing (ReadPath is then the program's own file, which does not exist).
[[nodiscard]] TSettingsLocation SettingsFileLocation(const std::string& programPath,
                                                     const TSettingsEnvironment& environment);

// ---- Fixed names ----

inline constexpr const char* MainSection = "Quantora";
inline constexpr const char* IndexTabsSection = "IndexTabs";
inline constexpr const char* CustomCategoriesSection = "CustomCategories";
inline constexpr const char* ToolbarSection = "tb_Toolbar";
inline constexpr int CurrentIniVersion = 2;

// Why `name` cannot be stored as a category name (isCategory) or a unit name, as a message for
// the user; nothing when it can. Category names become section names, so they must not clash
// with the fixed sections and must fit between "[" and "]"; unit names are values and only
// need to fit on one line without blanks at either end.
[[nodiscard]] std::optional<std::string> CheckStorableName(std::string_view name, bool isCategory);

// ---- Text routines of stored factors ----

// The first 255 characters of `text` as a number: optional blanks, sign, digits with at most
// one `decimalChar`, optional exponent ("E", sign, digits), optional blanks. Nothing when it is
// not a number or does not fit in an extended value.
[[nodiscard]] std::optional<long double> ParseFactor(std::string_view text,
                                                     std::string_view decimalChar);

// `text` with every character equal to `find` (one UTF-8 character) replaced by `replacement`.
// An empty `find` or one of more than one character matches nothing.
std::string ReplaceChars(std::string_view text, std::string_view find,
                         std::string_view replacement);

// ---- Window state ----

struct TScreenSize {
    int Width = 0;
    int Height = 0;
};

enum class TDockedTo { Top, Bottom, Left, Right, Floating };

// The toolbar's place, in its own section of the file.
struct TToolbarState {
    bool Stored = false;  // the file held the toolbar's section (else: the defaults below)
    TDockedTo DockedTo = TDockedTo::Top;
    int DockRow = 0;
    int DockPos = 0;
    int FloatLeft = 0;
    int FloatTop = 0;
    bool Visible = true;
    // The window's own record of the toolbar's place (key "State"), kept as opaque text: it
    // also brings a floating toolbar back where it floated, which the keys above cannot. Empty
    // when the file has none; the window checks it and falls back to the keys above.
    std::string State;

    bool operator==(const TToolbarState&) const = default;
};

// What the window applies after LoadConfig and hands to SaveConfig.
struct TWindowState {
    // Read by LoadConfig: the category to select. SaveConfig writes the text of the current
    // tab of `Categories.Tabs` instead, which is the window's selected tab.
    std::string ActiveCategory;
    int FormTop = 0;
    int FormLeft = 0;
    int FormWidth = 0;
    int FormHeight = 0;
    bool IsMaximized = false;  // the bounds above are then those it is restored to
    TFontData Font1;           // the main window's font
    TFontData Font2;           // the index tabs' font
    // As stored: a number no type is named for is kept as read (see PressureSelection).
    TPressureType PressureInType = TPressureType::Absolute;
    TPressureType PressureOutType = TPressureType::Absolute;
    TToolbarState Toolbar;
    // Read and written only while KeepHistory is on; with it off the file holds none.
    THistory History;

    bool operator==(const TWindowState&) const = default;
};

// The selector entry a stored pressure type chooses: absolute or gauge as stored, any other
// value none, which the Pressure converter then compares as it is.
[[nodiscard]] std::optional<TPressureType> PressureSelection(TPressureType stored);
// What a selector's entry is stored as: its type, or -1 for none, which reads back as none.
[[nodiscard]] TPressureType StoredPressureType(std::optional<TPressureType> selection);

// ---- Reading and writing ----

// Sorts or unsorts the units of every category when the registry's order differs from
// `config.SortUnits` (the unit step of ApplySettings).
void ApplyUnitOrder(const TQXConfig& config, TCategories& categories);

// Reads the file's settings into `config` and `categories` and returns the window's part.
// `decimalChar` is the current regional decimal separator. Never throws for any file content.
// The registry should not sort additions yet (TInsertOrder off): a sorted category's custom
// units are put in order once each, not after every unit.
[[nodiscard]] TWindowState LoadConfig(const TIniFile& ini, TQXConfig& config,
                                      TCategories& categories, const TDefaultFonts& fonts,
                                      TScreenSize screen, const std::string& decimalChar);

// Writes everything into `ini`, keeping sections and keys that are not the program's.
void SaveConfig(TIniFile& ini, const TQXConfig& config, const TCategories& categories,
                const TWindowState& state, const std::string& decimalChar);

// How a save of the settings file ended; unless it is Saved, the old file is left as it was.
enum class TSaveResult {
    Saved,
    // The file could not be read, or not to its end, or could not be written.
    Failed,
    // Refused: with the program's settings added, the file would cross the reader's limits, and
    // no start would read it whole again.
    TooLarge,
};

// Opens the file at `path` (keeping what else it holds), writes everything and saves it
// atomically, creating its folder when missing. A file that cannot be read, or is larger than
// the reader's limits, is never written: its unread part would be lost. With `readAtStart`, the
// custom data the file held when this copy read it, the custom categories and units another
// copy added since are kept.
[[nodiscard]] TSaveResult SaveConfig(const std::string& path, const TQXConfig& config,
                                     const TCategories& categories, const TWindowState& state,
                                     const std::string& decimalChar,
                                     const TStoredCustomData* readAtStart = nullptr);

// What the user is told, once, about a settings file that exists but cannot be read, and about
// one that was not read to its end (neither is ever written).
std::string UnreadSettingsText(const std::string& path);
std::string IncompleteSettingsText(const std::string& path);
// What the user is told, once, about a save refused as TooLarge.
std::string TooLargeSettingsText(const std::string& path);

}  // namespace quantora
