// SPDX-License-Identifier: GPL-3.0-or-later
// The body of the help page "Where the values come from": every built-in unit whose value is
// not exact (a measured constant, a kept variant, a value no authority defines) with its
// definition and basis, from the table of authorities, so the page never differs from it.
#pragma once

#include <string>

namespace quantora {

class TCategories;
struct TAuthorityTable;

// HTML: a heading and a table per category that has such units, in the catalogue's order;
// the words in the user's language.
std::string ValueSourcesHtml(const TCategories& categories, const TAuthorityTable& table);

// The same for the built-in catalogue and the table compiled into the program.
std::string ValueSourcesHtml();

}  // namespace quantora
