// SPDX-License-Identifier: GPL-3.0-or-later
// What a unit is, in one line for the user: its definition from the table of authorities and
// where that comes from ("1 gallon (UK) = 4.54609 liter, exact (UK Weights and Measures Act
// 1985)"). The command line's `info`, the window's unit lists and the help page show it.
#pragma once

#include <string>

#include "registry/Registry.h"

namespace quantora {

struct TAuthority;

// The line for the unit at `position` (1-based) of `category`, its words in the user's language.
std::string UnitDefinitionText(const TUnits& category, int position);

// "exact (source)", "kept variant: basis", ...: how far the row's value can be trusted and why.
std::string AuthorityStandingText(const TAuthority& row);

}  // namespace quantora
