// SPDX-License-Identifier: GPL-3.0-or-later
// The short form of a conversion as people type it: "60 mph km/h", "60 mph to km/h",
// "60 mph in km/h". The command line gets it word by word; the desktop's search as one text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quantora {

class TCategories;

// "to" or "in" between the two units.
[[nodiscard]] bool IsUnitSeparator(std::string_view word);

// INPUT FROM TO, or INPUT FROM to|in TO.
[[nodiscard]] bool IsShortForm(std::span<const std::string> words);

// The categories (1-based, in registry order) that hold the unit `from` and, unless `to` is
// null, the unit `to`, each by its name or a symbol (MatchUnit). Categories where both are
// found as typed come before those found only by folding the case ("MB" is the megabyte, not the
// millibar), and of Temperature and Temperature Interval, or Volume and Volume - Dry, the first.
[[nodiscard]] std::vector<int> CategoriesHolding(const TCategories& categories,
                                                 std::string_view from, const std::string_view* to);

}  // namespace quantora
