// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in catalogue: 39 categories of measurement, built in memory at every start.
#pragma once

#include <string_view>

namespace quantora {

class TCategories;

// Runs the category builders in the default category order on an empty registry.
void BuildCatalogue(TCategories& categories);

// Runs only the builder of the built-in category `name` (matched as the registry matches names),
// for a caller that needs no other category; false when no built-in category has that name.
[[nodiscard]] bool BuildCategory(TCategories& categories, std::string_view name);

long double Square(long double x);
long double Cube(long double x);

}  // namespace quantora
