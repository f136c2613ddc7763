// SPDX-License-Identifier: GPL-3.0-or-later
// Units as the command line names them: a unit's name or one of its symbols ("km/h", "lb"), with
// or without the category in front.
#pragma once

#include <string>
#include <string_view>

#include "registry/Registry.h"

namespace quantora::cli {

// The 0-based list position of the unit `text` names in `category`. Throws UsageError naming the
// closest names and symbols, or the units an ambiguous symbol stands for.
[[nodiscard]] int NamedUnitPosition(const TCategories& categories, int category,
                                    const std::string& text);

// The one category that holds the unit `from` and, unless `to` is null, the unit `to`. Throws
// UsageError when none or several do.
[[nodiscard]] int CategoryHolding(const TCategories& categories, const std::string& from,
                                  const std::string* to);

// The hint for an unknown category: the closest category names, or nothing.
[[nodiscard]] std::string UnknownCategoryHint(const TCategories& categories, std::string_view name);

}  // namespace quantora::cli
