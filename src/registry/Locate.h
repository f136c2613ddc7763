// Finding units and categories by all or part of their name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quantora {

class TCategories;

// The search key: blanks and control characters trimmed, a to z turned to upper case.
std::string LocateKey(std::string_view text);

// Whether `name` matches the key: an empty key matches every name; otherwise anywhere in the
// name (FindAnywhere) or at its start (FindStartOfName), a to z folded and nothing else.
bool LocateMatches(std::string_view key, std::string_view name, int findStyle);

// The matching names, sorted as the list shows them, and how many categories gave a match.
struct TLocateResult {
    std::vector<std::string> Names;
    int CategoryCount = 0;
};
TLocateResult SearchUnits(const TCategories& categories, std::string_view text, int findStyle);
TLocateResult SearchCategories(const TCategories& categories, std::string_view text, int findStyle);

// "3 units from 2 categories are displayed." and "1 category is displayed.".
std::string UnitMatchesText(int unitCount, int categoryCount);
std::string CategoryMatchesText(int categoryCount);

// The first category in catalogue order holding a unit of that name, with the unit's position.
struct TUnitLocation {
    int Category = -1;
    int Unit = -1;
};
std::optional<TUnitLocation> LocateUnit(const TCategories& categories, const std::string& name);

// `text` with the first occurrence of `pattern` replaced, or unchanged.
std::string ReplaceFirst(std::string text, std::string_view pattern, std::string_view replacement);

}  // namespace quantora
