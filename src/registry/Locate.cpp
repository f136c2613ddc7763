// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/Locate.h"

#include <algorithm>
#include <map>
#include <set>

#include "registry/CustomUnits.h"
#include "registry/Inflections.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

void SortMatches(std::vector<TLocateMatch>& matches) {
    std::stable_sort(
        matches.begin(), matches.end(),
        [](const TLocateMatch& a, const TLocateMatch& b) { return NameLess(a.Text, b.Text); });
}

// The search text as typed and, when it differs, in the catalogue's spelling.
std::vector<std::string> SearchSpellings(std::string_view text) {
    std::vector<std::string> spellings{TrimName(text)};
    std::string catalogue = CatalogueSpelling(spellings.front());
    if (catalogue != spellings.front()) {
        spellings.push_back(std::move(catalogue));
    }
    return spellings;
}

bool SymbolMatches(std::string_view key, std::string_view symbol, TFindStyle findStyle) {
    return findStyle == TFindStyle::StartOfName ? symbol.substr(0, key.size()) == key
                                                : symbol.find(key) != std::string_view::npos;
}

// A unit found by the search: by its name, or else by the symbol shown beside it.
struct TFoundUnit {
    int Category = 0;
    int Unit = 0;
    std::string_view Symbol;
};

// The units whose names match, in catalogue order; a plural or a "per" form of a name counts as the
// name ("gallons", "miles per hour").
std::vector<TFoundUnit> FindByName(const TCategories& categories,
                                   const std::vector<std::string>& spellings,
                                   TFindStyle findStyle) {
    std::vector<std::string> keys = spellings;
    std::transform(keys.begin(), keys.end(), keys.begin(), AsciiUpper);
    std::vector<TFoundUnit> found;
    for (int c = 1; c <= categories.Count(); ++c) {
        const TUnits& category = categories.Item(c);
        for (int u = 1; u <= category.Count(); ++u) {
            const std::string& name = category.Unit(u).Name;
            const auto matches = [&](std::string_view form) {
                return std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
                    return LocateMatches(key, form, findStyle);
                });
            };
            const auto inflectionMatches = [&] {
                const std::vector<std::string>& inflections = categories.Inflections.OfName(name);
                return std::any_of(inflections.begin(), inflections.end(), matches);
            };
            if (matches(name) || inflectionMatches()) {
                found.push_back(TFoundUnit{c, u, {}});
            }
        }
    }
    return found;
}

// The symbols that match, each with whether it equals the text: in their exact case when any
// does ("mm" is not "Mm"), otherwise a to z folded.
std::vector<std::pair<const TSymbol*, bool>> MatchingSymbols(
    const TCategories& categories, const std::vector<std::string>& spellings,
    TFindStyle findStyle) {
    std::vector<std::pair<const TSymbol*, bool>> matched;
    for (const bool folded : {false, true}) {
        std::vector<std::string> keys = spellings;
        if (folded) {
            std::transform(keys.begin(), keys.end(), keys.begin(), AsciiUpper);
        }
        for (const TSymbol& symbol : categories.Symbols.Entries()) {
            const std::string text = folded ? AsciiUpper(symbol.Text) : std::string(symbol.Text);
            const auto key = std::find_if(keys.begin(), keys.end(), [&](const std::string& k) {
                return SymbolMatches(k, text, findStyle);
            });
            if (key != keys.end()) {
                matched.emplace_back(&symbol, SameName(*key, symbol.Text));
            }
        }
        if (!matched.empty()) {
            break;
        }
    }
    return matched;
}

// Adds the units found by a symbol and not by their name. Of the symbols of one unit, the one
// equal to the text is shown, else the first that matched.
void FindBySymbol(const TCategories& categories, const std::vector<std::string>& spellings,
                  TFindStyle findStyle, std::vector<TFoundUnit>& found) {
    if (spellings.front().empty()) {
        return;
    }
    const auto matched = MatchingSymbols(categories, spellings, findStyle);
    if (matched.empty()) {
        return;
    }
    std::set<std::pair<int, int>> byName;
    for (const TFoundUnit& unit : found) {
        byName.emplace(unit.Category, unit.Unit);
    }
    std::map<std::pair<int, int>, std::pair<std::string_view, bool>> bySymbol;
    for (const auto& [symbol, equal] : matched) {
        const int c = categories.FindCategory(symbol->Category);
        const int u = c >= 1 ? categories.Item(c).FindUnit(std::string(symbol->Unit)) : -1;
        if (u < 1 || byName.contains({c, u})) {
            continue;
        }
        auto& shown = bySymbol[{c, u}];
        if (shown.first.empty() || (equal && !shown.second)) {
            shown = {symbol->Text, equal};
        }
    }
    for (const auto& [unit, shown] : bySymbol) {
        found.push_back(TFoundUnit{unit.first, unit.second, shown.first});
    }
}

// The list's entries: a name found in several categories shows its category, a unit found by a
// symbol shows the symbol.
std::vector<TLocateMatch> Entries(const TCategories& categories, std::vector<TFoundUnit> found) {
    const auto name = [&](const TFoundUnit& unit) -> const std::string& {
        return categories.Item(unit.Category).Unit(unit.Unit).Name;
    };
    std::stable_sort(found.begin(), found.end(), [&](const TFoundUnit& a, const TFoundUnit& b) {
        return NameLess(name(a), name(b));
    });
    const auto text = [&](const TFoundUnit& unit, bool qualified) {
        std::string shown = name(unit);
        if (qualified) {
            shown += " (" + categories.Item(unit.Category).Name + ")";
        }
        if (!unit.Symbol.empty()) {
            shown += "  (" + std::string(unit.Symbol) + ")";
        }
        return shown;
    };
    std::vector<bool> qualified(found.size(), false);
    for (std::size_t first = 0; first < found.size();) {
        std::size_t end = first + 1;
        while (end < found.size() && SameName(name(found[first]), name(found[end]))) {
            ++end;
        }
        for (std::size_t k = first; end - first > 1 && k < end; ++k) {
            qualified[k] = true;
        }
        first = end;
    }
    // A name can read like another name's entry with its category (a custom unit named
    // "ounce (Mass)" beside the built-in ounce of Mass): it shows its own category too, so no two
    // entries read the same and lead to different units.
    std::map<std::string, int> readings;
    for (std::size_t k = 0; k < found.size(); ++k) {
        ++readings[AsciiUpper(text(found[k], qualified[k]))];
    }
    std::vector<TLocateMatch> matches;
    matches.reserve(found.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        const bool alike = readings[AsciiUpper(text(found[k], qualified[k]))] > 1;
        matches.push_back(TLocateMatch{text(found[k], qualified[k] || alike),
                                       categories.Item(found[k].Category).Name, name(found[k])});
    }
    SortMatches(matches);
    return matches;
}

}  // namespace

std::string LocateKey(std::string_view text) {
    return AsciiUpper(TrimName(text));
}

bool LocateMatches(std::string_view key, std::string_view name, TFindStyle findStyle) {
    if (key.empty()) {
        return true;
    }
    const std::string upper = AsciiUpper(name);
    if (findStyle == TFindStyle::StartOfName) {
        return upper.compare(0, key.size(), key) == 0;
    }
    return upper.find(key) != std::string::npos;
}

TLocateResult SearchUnits(const TCategories& categories, std::string_view text,
                          TFindStyle findStyle) {
    const std::vector<std::string> spellings = SearchSpellings(text);
    std::vector<TFoundUnit> found = FindByName(categories, spellings, findStyle);
    FindBySymbol(categories, spellings, findStyle, found);
    std::vector<bool> categoryFound(static_cast<std::size_t>(categories.Count()) + 1);
    for (const TFoundUnit& unit : found) {
        categoryFound[static_cast<std::size_t>(unit.Category)] = true;
    }
    TLocateResult result;
    result.CategoryCount =
        static_cast<int>(std::count(categoryFound.begin(), categoryFound.end(), true));
    result.Matches = Entries(categories, std::move(found));
    return result;
}

TLocateResult SearchCategories(const TCategories& categories, std::string_view text,
                               TFindStyle findStyle) {
    const std::string key = LocateKey(text);
    TLocateResult result;
    for (int c = 1; c <= categories.Count(); ++c) {
        const std::string& name = categories.Item(c).Name;
        if (LocateMatches(key, name, findStyle)) {
            result.Matches.push_back(TLocateMatch{name, name, {}});
        }
    }
    result.CategoryCount = static_cast<int>(result.Matches.size());
    SortMatches(result.Matches);
    return result;
}

// Whole sentences for each count, so a translation can make the verb agree with either.
std::string UnitMatchesText(int unitCount, int categoryCount) {
    const std::string text =
        unitCount == 1
            ? PickText(categoryCount, Translate("Locate", "%1 unit from %2 category is displayed."),
                       Translate("Locate", "%1 unit from %2 categories are displayed."))
            : PickText(categoryCount,
                       Translate("Locate", "%1 units from %2 category is displayed."),
                       Translate("Locate", "%1 units from %2 categories are displayed."));
    return FillIn(text, {std::to_string(unitCount), std::to_string(categoryCount)});
}

std::string CategoryMatchesText(int categoryCount) {
    return FillIn(PickText(categoryCount, Translate("Locate", "%1 category is displayed."),
                           Translate("Locate", "%1 categories are displayed.")),
                  {std::to_string(categoryCount)});
}

std::optional<TUnitLocation> LocateUnit(const TCategories& categories, const TLocateMatch& match) {
    const int category = categories.FindCategory(match.Category);
    const int unit = category >= 1 ? categories.Item(category).FindUnit(match.Unit) : -1;
    if (unit < 1) {
        return std::nullopt;
    }
    return TUnitLocation{category, unit};
}

std::string ReplaceFirst(std::string text, std::string_view pattern, std::string_view replacement) {
    const std::size_t at = text.find(pattern);
    if (!pattern.empty() && at != std::string::npos) {
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

}  // namespace quantora
