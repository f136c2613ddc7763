#include "registry/UnitLookup.h"

#include <algorithm>
#include <map>

#include "registry/Names.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

// The text as typed and, when it differs, in the catalogue's spelling.
std::vector<std::string> Spellings(std::string_view text) {
    std::vector<std::string> spellings{std::string(text)};
    std::string catalogue = CatalogueSpelling(text);
    if (catalogue != spellings.front()) {
        spellings.push_back(std::move(catalogue));
    }
    return spellings;
}

// The distinct units of `units` that the symbols stand for, in the order found.
std::vector<int> UnitsOf(const TUnits& units, const std::vector<const TSymbol*>& symbols) {
    std::vector<int> found;
    for (const TSymbol* symbol : symbols) {
        const int position =
            symbol->Category == units.Name ? units.FindUnit(std::string(symbol->Unit)) : -1;
        if (position >= 1 && std::find(found.begin(), found.end(), position) == found.end()) {
            found.push_back(position);
        }
    }
    return found;
}

TUnitMatch MatchFound(const TUnits& units, const std::vector<int>& found) {
    TUnitMatch match;
    if (found.size() == 1) {
        match.Unit = found.front();
        return match;
    }
    for (const int position : found) {
        match.Choices.push_back(units.Unit(position).Name);
    }
    return match;
}

// Edits between two texts, a to z folded: insertions, deletions, substitutions and swaps of
// two neighbours ("mhp" is one edit from "mph").
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::string x = AsciiUpper(a);
    const std::string y = AsciiUpper(b);
    std::vector<std::vector<std::size_t>> d(x.size() + 1, std::vector<std::size_t>(y.size() + 1));
    for (std::size_t i = 0; i <= x.size(); ++i) {
        for (std::size_t j = 0; j <= y.size(); ++j) {
            if (i == 0 || j == 0) {
                d[i][j] = i + j;
                continue;
            }
            const std::size_t substitution = d[i - 1][j - 1] + (x[i - 1] != y[j - 1] ? 1 : 0);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, substitution});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[x.size()][y.size()];
}

}  // namespace

TUnitMatch MatchUnit(const TCategories& categories, int category, std::string_view text) {
    const TUnits& units = categories.Item(category);
    const std::vector<std::string> spellings = Spellings(text);
    for (const std::string& spelling : spellings) {
        const int position = units.FindUnit(spelling);
        if (position >= 1) {
            return TUnitMatch{position, {}};
        }
    }
    for (const std::string& spelling : spellings) {
        const std::vector<int> found = UnitsOf(units, categories.Symbols.Exact(spelling));
        if (!found.empty()) {
            return MatchFound(units, found);
        }
    }
    for (const std::string& spelling : spellings) {
        // A symbol met only after folding counts when it names one unit, or is one the table
        // marks as standing for several: "mw" is not a guess between "mW" and "MW".
        const std::vector<const TSymbol*> symbols = categories.Symbols.Folded(spelling);
        const std::vector<int> found = UnitsOf(units, symbols);
        const bool marked = std::all_of(symbols.begin(), symbols.end(), [&](const TSymbol* s) {
            return s->Ambiguous || s->Category != units.Name;
        });
        if (found.size() == 1 || (found.size() > 1 && marked)) {
            return MatchFound(units, found);
        }
    }
    return TUnitMatch{};
}

bool Fits(const TUnitMatch& match) {
    return match.Unit >= 1 || !match.Choices.empty();
}

std::vector<std::string> ClosestNames(const TCategories& categories, int category,
                                      std::string_view text, std::size_t count) {
    // Farther than this, a name is no hint at all.
    const std::size_t farthest = std::max<std::size_t>(2, (text.size() + 1) / 2);
    std::map<std::string, std::size_t> distances;
    const auto consider = [&](std::string_view candidate) {
        const std::size_t distance = EditDistance(text, candidate);
        if (distance <= farthest) {
            distances.emplace(std::string(candidate), distance);
        }
    };
    const int first = category == 0 ? 1 : category;
    const int last = category == 0 ? categories.Count() : category;
    for (int c = first; c <= last; ++c) {
        const TUnits& units = categories.Item(c);
        for (int u = 1; u <= units.Count(); ++u) {
            consider(units.Unit(u).Name);
        }
    }
    for (const TSymbol& symbol : categories.Symbols.Entries()) {
        if (category == 0 || symbol.Category == categories.Item(category).Name) {
            consider(symbol.Text);
        }
    }
    std::vector<std::pair<std::size_t, std::string>> ranked;
    ranked.reserve(distances.size());
    for (const auto& [name, distance] : distances) {
        ranked.emplace_back(distance, name);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> closest;
    for (std::size_t k = 0; k < ranked.size() && k < count; ++k) {
        closest.push_back(ranked[k].second);
    }
    return closest;
}

}  // namespace quantora
