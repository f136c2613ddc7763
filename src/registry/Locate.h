// SPDX-License-Identifier: GPL-3.0-or-later
// Finding units and categories by all or part of their name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quantora {

class TCategories;

// Search styles of the Locate dialog (`FindStyle`), as the settings file stores them. The fixed
// underlying type holds any stored number; a style other than StartOfName matches anywhere.
enum class TFindStyle : int {
    Anywhere = 1,
    StartOfName = 2,
};

// The search key: blanks and control characters trimmed, a to z turned to upper case.
[[nodiscard]] std::string LocateKey(std::string_view text);

// Whether `name` matches the key: an empty key matches every name; otherwise anywhere in the
// name (Anywhere) or at its start (StartOfName), a to z folded and nothing else.
[[nodiscard]] bool LocateMatches(std::string_view key, std::string_view name, TFindStyle findStyle);

// One entry of the list: the text it shows and what it leads to.
struct TLocateMatch {
    std::string Text;
    std::string Category;
    std::string Unit;  // empty in category mode
};

// The entries, sorted as the list shows them, and how many categories gave a match.
struct TLocateResult {
    std::vector<TLocateMatch> Matches;
    int CategoryCount = 0;
};
// Units match by name, by the name's plurals and "per" forms ("gallons", "miles per hour"), and
// by symbol (in its exact case when any symbol matches so, otherwise a to z folded), each tried as
// typed and in the catalogue's spelling ("metre", "m^2"). An entry found by a symbol shows it,
// "kilometer/hour  (km/h)"; a name found in several categories shows its category, "ounce (Mass)";
// so every entry leads to one unit.
[[nodiscard]] TLocateResult SearchUnits(const TCategories& categories, std::string_view text,
                                        TFindStyle findStyle);
[[nodiscard]] TLocateResult SearchCategories(const TCategories& categories, std::string_view text,
                                             TFindStyle findStyle);

// "3 units from 2 categories are displayed." and "1 category is displayed.".
std::string UnitMatchesText(int unitCount, int categoryCount);
std::string CategoryMatchesText(int categoryCount);

// The category and unit an entry leads to, if they still exist.
struct TUnitLocation {
    int Category = -1;
    int Unit = -1;
};
[[nodiscard]] std::optional<TUnitLocation> LocateUnit(const TCategories& categories,
                                                      const TLocateMatch& match);

// `text` with the first occurrence of `pattern` replaced, or unchanged.
std::string ReplaceFirst(std::string text, std::string_view pattern, std::string_view replacement);

}  // namespace quantora
