// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/UnitLookup.h"

#include <algorithm>
#include <map>

#include "registry/Inflections.h"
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
// two neighbours ("mhp" is one edit from "mph"). Three rows of the table are all it keeps.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::string x = AsciiUpper(a);
    const std::string y = AsciiUpper(b);
    std::vector<std::size_t> before(y.size() + 1);
    std::vector<std::size_t> previous(y.size() + 1);
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= x.size(); ++i) {
        before.swap(previous);
        previous.swap(row);
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t substitution = previous[j - 1] + (x[i - 1] != y[j - 1] ? 1 : 0);
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, substitution});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) {
                row[j] = std::min(row[j], before[j - 2] + 1);
            }
        }
    }
    return row[y.size()];
}

// Whether `text` may stand for `symbol`, which it equals only after folding a to z. Case tells
// prefixes and units apart ("Ms" is not "ms", "M" not "m", "mb" not "MB"), so a letter alone
// never folds ("°c" does); small letters never make a small "m" or "p" at a word's start mega or
// peta, nor a small "b" at its end a byte; mixed case folds only in capitalised words of three
// letters or more over small ones ("Imp Gal"). Capitals alone fold freely ("KWH", "MPH").
bool MayFold(std::string_view text, std::string_view symbol) {
    if (text.size() == 1) {
        return false;
    }
    const bool upper = std::any_of(text.begin(), text.end(), IsAsciiUpper);
    const bool lower = std::any_of(text.begin(), text.end(), IsAsciiLower);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        const std::string_view meant = symbol.substr(start, end - start);
        for (std::size_t i = 0; i < word.size() && !upper; ++i) {
            const bool raised = IsAsciiLower(word[i]) && IsAsciiUpper(meant[i]);
            const bool prefix = i == 0 && (word[i] == 'm' || word[i] == 'p');
            const bool unit = i + 1 == word.size() && word[i] == 'b';
            if (raised && (prefix || unit)) {
                return false;
            }
        }
        const bool capitalised = word.size() >= 3 && IsAsciiUpper(word.front()) &&
                                 std::all_of(word.begin() + 1, word.end(), IsAsciiLower);
        if (upper && lower && word != meant &&
            !(capitalised && std::all_of(meant.begin(), meant.end(), IsAsciiLower))) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The units of the category whose name or symbol `text` is an inflection of: "gallons",
// "kilometers per hour", "mins". A symbol's inflection counts as the symbol does: when it names one
// unit, or the symbol is marked as standing for several.
TUnitMatch MatchInflection(const TCategories& categories, const TUnits& units,
                           std::string_view text) {
    const auto inflects = [&](const std::vector<std::string>& forms) {
        return std::any_of(forms.begin(), forms.end(),
                           [&](const std::string& form) { return SameName(form, text); });
    };
    std::vector<int> found;
    for (int u = 1; u <= units.Count(); ++u) {
        if (inflects(categories.Inflections.OfName(units.Unit(u).Name))) {
            found.push_back(u);
        }
    }
    if (!found.empty()) {
        return MatchFound(units, found);
    }
    std::vector<const TSymbol*> symbols;
    for (const TSymbol& symbol : categories.Symbols.Entries()) {
        if (symbol.Category == units.Name &&
            inflects(categories.Inflections.OfSymbol(symbol.Text))) {
            symbols.push_back(&symbol);
        }
    }
    found = UnitsOf(units, symbols);
    const bool marked = std::all_of(symbols.begin(), symbols.end(),
                                    [](const TSymbol* symbol) { return symbol->Ambiguous; });
    return found.size() == 1 || marked ? MatchFound(units, found) : TUnitMatch{};
}

// Farther than this beyond the longest name, a text is no misspelling of any.
constexpr std::size_t HintMargin = 8;

}  // namespace

TUnitMatch MatchUnit(const TCategories& categories, int category, std::string_view text) {
    const TUnits& units = categories.Item(category);
    const std::vector<std::string> spellings = Spellings(TrimEnds(text));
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
        const bool mayFold = std::any_of(symbols.begin(), symbols.end(), [&](const TSymbol* s) {
            return s->Category == units.Name && MayFold(spelling, s->Text);
        });
        if (mayFold && (found.size() == 1 || (found.size() > 1 && marked))) {
            TUnitMatch match = MatchFound(units, found);
            match.Folded = true;
            return match;
        }
    }
    for (const std::string& spelling : spellings) {
        TUnitMatch match = MatchInflection(categories, units, spelling);
        if (Fits(match)) {
            return match;
        }
    }
    return TUnitMatch{};
}

bool Fits(const TUnitMatch& match) {
    return match.Unit >= 1 || !match.Choices.empty();
}

std::vector<std::string> ClosestTexts(std::string_view text,
                                      const std::vector<std::string_view>& candidates,
                                      std::size_t count) {
    std::size_t longest = 0;
    for (const std::string_view candidate : candidates) {
        longest = std::max(longest, candidate.size());
    }
    if (text.size() > longest + HintMargin) {
        return {};
    }
    // Farther than this, a name is no hint at all.
    const std::size_t farthest = std::max<std::size_t>(2, (text.size() + 1) / 2);
    std::map<std::string_view, std::size_t> distances;
    for (const std::string_view candidate : candidates) {
        const std::size_t apart =
            std::max(text.size(), candidate.size()) - std::min(text.size(), candidate.size());
        const std::size_t distance = apart > farthest ? apart : EditDistance(text, candidate);
        if (distance <= farthest) {
            distances.emplace(candidate, distance);
        }
    }
    std::vector<std::pair<std::size_t, std::string_view>> ranked;
    ranked.reserve(distances.size());
    for (const auto& [name, distance] : distances) {
        ranked.emplace_back(distance, name);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> closest;
    for (std::size_t k = 0; k < ranked.size() && k < count; ++k) {
        closest.emplace_back(ranked[k].second);
    }
    return closest;
}

std::vector<std::string> ClosestNames(const TCategories& categories, int category,
                                      std::string_view text, std::size_t count) {
    std::vector<std::string_view> candidates;
    const int first = category == 0 ? 1 : category;
    const int last = category == 0 ? categories.Count() : category;
    for (int c = first; c <= last; ++c) {
        const TUnits& units = categories.Item(c);
        for (int u = 1; u <= units.Count(); ++u) {
            candidates.emplace_back(units.Unit(u).Name);
        }
    }
    for (const TSymbol& symbol : categories.Symbols.Entries()) {
        if (category == 0 || symbol.Category == categories.Item(category).Name) {
            candidates.push_back(symbol.Text);
        }
    }
    return ClosestTexts(TrimEnds(text), candidates, count);
}

std::vector<std::string> ClosestCategoryNames(const TCategories& categories, std::string_view text,
                                              std::size_t count) {
    std::vector<std::string_view> candidates;
    for (int c = 1; c <= categories.Count(); ++c) {
        candidates.emplace_back(categories.Item(c).Name);
    }
    return ClosestTexts(TrimEnds(text), candidates, count);
}

}  // namespace quantora
