// SPDX-License-Identifier: GPL-3.0-or-later
// What a text names in a category, written for a test's expectation.
#pragma once

#include <string>
#include <string_view>

#include "registry/Registry.h"
#include "registry/UnitLookup.h"

namespace quantora::testing {

// The name of the unit the text names, "?" followed by the units an ambiguous symbol stands for,
// or "" when it names none.
inline std::string UnitMatchText(const TCategories& categories, int category,
                                 std::string_view text) {
    const TUnitMatch match = MatchUnit(categories, category, text);
    if (match.Unit >= 1) {
        return categories.Item(category).Unit(match.Unit).Name;
    }
    std::string shown = match.Choices.empty() ? "" : "?";
    for (const std::string& choice : match.Choices) {
        shown += " " + choice;
    }
    return shown;
}

}  // namespace quantora::testing
