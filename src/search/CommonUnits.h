// SPDX-License-Identifier: GPL-3.0-or-later
// The units people most often want a value of one unit in, per category: what a search for
// "100 °F" or "5 ft" answers with.
#pragma once

#include <span>
#include <string_view>

namespace quantora::search {

// The units of the built-in category `category` (catalogue names, most wanted first); none for
// a category that a search of one unit alone does not answer.
std::span<const std::string_view> CommonUnits(std::string_view category);

// Every category of the table, for the check that its names are the catalogue's.
std::span<const std::string_view> CommonUnitCategories();

}  // namespace quantora::search
