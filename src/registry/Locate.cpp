#include "registry/Locate.h"

#include <algorithm>
#include <map>
#include <set>

#include "registry/CustomUnits.h"
#include "registry/Names.h"
#include "registry/Registry.h"
#include "settings/Config.h"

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

bool SymbolMatches(std::string_view key, std::string_view symbol, int findStyle) {
    return findStyle == FindStartOfName ? symbol.substr(0, key.size()) == key
                                        : symbol.find(key) != std::string_view::npos;
}

// A unit found by the search: by its name, or else by the symbol shown beside it.
struct TFoundUnit {
    int Category = 0;
    int Unit = 0;
    std::string_view Symbol;
    auto operator<=>(const TFoundUnit& other) const {
        return std::pair(Category, Unit) <=> std::pair(other.Category, other.Unit);
    }
    bool operator==(const TFoundUnit& other) const { return (*this <=> other) == 0; }
};

void FindByName(const TCategories& categories, const std::vector<std::string>& spellings,
                int findStyle, std::set<TFoundUnit>& found) {
    for (const std::string& spelling : spellings) {
        const std::string key = AsciiUpper(spelling);
        for (int c = 1; c <= categories.Count(); ++c) {
            const TUnits& category = categories.Item(c);
            for (int u = 1; u <= category.Count(); ++u) {
                if (LocateMatches(key, category.Unit(u).Name, findStyle)) {
                    found.insert(TFoundUnit{c, u, {}});
                }
            }
        }
    }
}

// Symbols match in their exact case when any does ("mm" is not "Mm"), else a to z folded. Of the
// symbols of one unit, the one equal to the text is shown, else the first that matched.
void FindBySymbol(const TCategories& categories, const std::vector<std::string>& spellings,
                  int findStyle, std::set<TFoundUnit>& found) {
    if (spellings.front().empty()) {
        return;
    }
    std::vector<std::pair<const TSymbol*, bool>> matched;  // the symbol, equal to the text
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
    std::map<TFoundUnit, std::pair<std::string_view, bool>> bySymbol;
    for (const auto& [symbol, equal] : matched) {
        const int c = categories.FindCategory(symbol->Category);
        const int u = c >= 1 ? categories.Item(c).FindUnit(std::string(symbol->Unit)) : -1;
        if (u < 1 || found.contains(TFoundUnit{c, u, {}})) {
            continue;
        }
        auto& shown = bySymbol[TFoundUnit{c, u, {}}];
        if (shown.first.empty() || (equal && !shown.second)) {
            shown = {symbol->Text, equal};
        }
    }
    for (const auto& [unit, shown] : bySymbol) {
        found.insert(TFoundUnit{unit.Category, unit.Unit, shown.first});
    }
}

}  // namespace

std::string LocateKey(std::string_view text) {
    return AsciiUpper(TrimName(text));
}

bool LocateMatches(std::string_view key, std::string_view name, int findStyle) {
    if (key.empty()) {
        return true;
    }
    const std::string upper = AsciiUpper(name);
    if (findStyle == FindStartOfName) {
        return upper.compare(0, key.size(), key) == 0;
    }
    return upper.find(key) != std::string::npos;
}

TLocateResult SearchUnits(const TCategories& categories, std::string_view text, int findStyle) {
    const std::vector<std::string> spellings = SearchSpellings(text);
    std::set<TFoundUnit> found;
    FindByName(categories, spellings, findStyle, found);
    FindBySymbol(categories, spellings, findStyle, found);

    std::map<std::string, std::set<int>, decltype(&NameLess)> categoriesOfName(&NameLess);
    std::set<int> categoriesFound;
    for (const TFoundUnit& unit : found) {
        categoriesOfName[categories.Item(unit.Category).Unit(unit.Unit).Name].insert(unit.Category);
        categoriesFound.insert(unit.Category);
    }
    TLocateResult result;
    for (const TFoundUnit& unit : found) {
        const TUnits& category = categories.Item(unit.Category);
        const std::string& name = category.Unit(unit.Unit).Name;
        std::string shown = name;
        if (categoriesOfName[name].size() > 1) {
            shown += " (" + category.Name + ")";
        }
        if (!unit.Symbol.empty()) {
            shown += "  (" + std::string(unit.Symbol) + ")";
        }
        result.Matches.push_back(TLocateMatch{shown, category.Name, name});
    }
    result.CategoryCount = static_cast<int>(categoriesFound.size());
    SortMatches(result.Matches);
    return result;
}

TLocateResult SearchCategories(const TCategories& categories, std::string_view text,
                               int findStyle) {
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

std::string UnitMatchesText(int unitCount, int categoryCount) {
    return std::to_string(unitCount) + " unit" + PickText(unitCount, "", "s") + " from " +
           CategoryMatchesText(categoryCount);
}

std::string CategoryMatchesText(int categoryCount) {
    return std::to_string(categoryCount) + " categor" + PickText(categoryCount, "y is", "ies are") +
           " displayed.";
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
