// SPDX-License-Identifier: GPL-3.0-or-later
// A conversion the search found, with its result as the window shows it.
#pragma once

#include <string>

#include "registry/NamedConversion.h"

namespace quantora::search {

struct TResult {
    TNamedConversion Conversion;
    std::string Text;  // the result text, as the window's result field shows it
};

// What a result shows: "60 mile/hour = 96.56064 kilometer/hour"; the source unit is named too,
// since a symbol may stand for several ("oz").
inline std::string ResultName(const TResult& result) {
    const TNamedConversion& conversion = result.Conversion;
    return conversion.Input + (conversion.From.empty() ? "" : " " + conversion.From) + " = " +
           result.Text + " " + conversion.To;
}

}  // namespace quantora::search
