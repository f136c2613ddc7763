// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry/ShortForm.h"

#include <algorithm>

#include "registry/Names.h"
#include "registry/Registry.h"
#include "registry/UnitLookup.h"

namespace quantora {

namespace {

// Where a word names units of both categories of a pair, the first is the one people mean: a
// scale's name is a temperature, a quart of milk is liquid.
struct TPreferredCategory {
    std::string_view Meant;
    std::string_view Other;
};
constexpr TPreferredCategory PreferredCategories[] = {
    {"Temperature", "Temperature Interval"},
    {"Volume", "Volume - Dry"},
};

// Of the categories holding both units, the one people mean, or all of them.
void PreferMeant(const TCategories& categories, std::vector<int>& holding) {
    const auto named = [&](std::string_view name) {
        return std::find_if(holding.begin(), holding.end(),
                            [&](int c) { return categories.Item(c).Name == name; });
    };
    for (const TPreferredCategory& preferred : PreferredCategories) {
        if (holding.size() == 2 && named(preferred.Meant) != holding.end() &&
            named(preferred.Other) != holding.end()) {
            holding.erase(named(preferred.Other));
        }
    }
}

}  // namespace

bool IsUnitSeparator(std::string_view word) {
    return SameName(TrimEnds(word), "to") || SameName(TrimEnds(word), "in");
}

bool IsShortForm(std::span<const std::string> words) {
    return words.size() == 3 || (words.size() == 4 && IsUnitSeparator(words[2]));
}

std::vector<int> CategoriesHolding(const TCategories& categories, std::string_view from,
                                   const std::string_view* to) {
    std::vector<int> holding;
    std::vector<int> holdingAsTyped;  // without folding the case of a symbol
    for (int c = 1; c <= categories.Count(); ++c) {
        const TUnitMatch fromMatch = MatchUnit(categories, c, from);
        if (!Fits(fromMatch)) {
            continue;
        }
        const TUnitMatch toMatch = to == nullptr ? fromMatch : MatchUnit(categories, c, *to);
        if (Fits(toMatch)) {
            holding.push_back(c);
            if (!fromMatch.Folded && !toMatch.Folded) {
                holdingAsTyped.push_back(c);
            }
        }
    }
    // "MB" is the megabyte as typed before it is the millibar folded.
    if (!holdingAsTyped.empty()) {
        holding = holdingAsTyped;
    }
    PreferMeant(categories, holding);
    return holding;
}

}  // namespace quantora
