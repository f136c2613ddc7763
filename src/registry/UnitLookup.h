// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a unit of a category from a text a user typed: its name or one of its symbols.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quantora {

class TCategories;

// The unit a text names in one category, blanks around it left out. The unit's name wins (a to z
// folded, as the registry matches names); then a symbol in its exact case; then a symbol equal
// after folding a to z, when that leaves one unit and changes no prefix; then an inflection of a
// name or a symbol ("gallons", "kilometers per hour"). Each step tries the text as typed and in the
// catalogue's spelling.
struct TUnitMatch {
    int Unit = -1;                     // 1-based position when the text names one unit
    std::vector<std::string> Choices;  // the units an ambiguous symbol stands for
    bool Folded = false;               // found only after folding a to z in a symbol
};
[[nodiscard]] TUnitMatch MatchUnit(const TCategories& categories, int category,
                                   std::string_view text);

// Whether the text names a unit of the category, alone or among the choices of a symbol.
[[nodiscard]] bool Fits(const TUnitMatch& match);

// The unit names and symbols closest to `text` (fewest edits, a to z folded), of one category or
// of every category when `category` is 0; at most `count` of them, closest first. A text far
// longer than the longest of them gets none, so the time a hint takes is bounded.
[[nodiscard]] std::vector<std::string> ClosestNames(const TCategories& categories, int category,
                                                    std::string_view text, std::size_t count);
// The same for the names of the categories.
[[nodiscard]] std::vector<std::string> ClosestCategoryNames(const TCategories& categories,
                                                            std::string_view text,
                                                            std::size_t count);
// The same among `candidates`.
[[nodiscard]] std::vector<std::string> ClosestTexts(std::string_view text,
                                                    const std::vector<std::string_view>& candidates,
                                                    std::size_t count);

}  // namespace quantora
