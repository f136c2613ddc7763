// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue dump: every built-in category with its built-in units, for reviewing the
// catalogue as a whole.
#pragma once

#include <iosfwd>
#include <string>

namespace quantora {

class TCategories;

// What a dump wrote.
struct TDumpTotals {
    int Categories = 0;
    int Units = 0;
};

// Writes the dump of `categories` to `out`: UTF-8 text, each line ended by CR LF, starting with
// an empty line. With `withValues` each unit line gives how many base units one unit makes,
// in AutoFormat with `decimalChar`. Custom categories and custom units are left out.
TDumpTotals DumpCatalogue(const TCategories& categories, bool withValues,
                          const std::string& decimalChar, std::ostream& out);

}  // namespace quantora
