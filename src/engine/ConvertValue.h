// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion step the window and the command line share: from the input text and two unit
// positions to the text shown for the target unit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Converter.h"

namespace quantora {

// The code a Coded category's converter reads from a unit's factor: the factor truncated toward
// zero, its low 32 bits. False when the factor lies outside the 64-bit integer range.
[[nodiscard]] bool FactorCode(long double factor, std::int32_t& code);

// Converts `input` (as typed: it is completed here) from the unit at list position
// `fromPosition` to the one at `toPosition` (0-based, -1 for none) in category `categoryIndex`.
// `output` receives the result text or an error text; false when it is an error text.
[[nodiscard]] bool ConvertValue(const TConvertContext& context, int categoryIndex,
                                const std::string& input, int fromPosition, int toPosition,
                                std::string& output);

// The same, returning only the text, as the window shows it.
[[nodiscard]] std::string ConvertValue(const TConvertContext& context, int categoryIndex,
                                       const std::string& input, int fromPosition, int toPosition);

// The text for every unit of the category, in display order: the Value column of a refresh.
// The input is completed and evaluated once for all units. `allConverted`, when given, is set to
// false if any text is an error text.
[[nodiscard]] std::vector<std::string> ConvertAll(const TConvertContext& context, int categoryIndex,
                                                  const std::string& input, int fromPosition,
                                                  bool* allConverted = nullptr);

}  // namespace quantora
