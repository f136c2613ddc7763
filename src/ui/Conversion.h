// One conversion of the shown category: the factors and codes of two unit positions, the completed
// input and the category's converter.
#pragma once

#include <string>

#include "engine/Converter.h"

namespace quantora {

// `from` and `to` are list positions (0-based, -1 for none).
std::string ConvertValue(const TConvertContext& context, int categoryIndex,
                         const std::string& input, int from, int to);

}  // namespace quantora
