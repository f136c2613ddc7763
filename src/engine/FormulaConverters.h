// SPDX-License-Identifier: GPL-3.0-or-later
// Converters of the categories whose units are not plain ratios; each keeps the converter contract.
#pragma once

#include "engine/Converter.h"

namespace quantora {

#define QUANTORA_DECLARE_CONVERTER(name)                                                \
    [[nodiscard]] bool name(const TConvertContext& context, int CategoryIndex,          \
                            const std::string& Input, int FromIndex, int ToIndex,       \
                            long double FromFactor, long double ToFactor, int FromCode, \
                            int ToCode, std::string& Output)

QUANTORA_DECLARE_CONVERTER(ConvertTemperature);
QUANTORA_DECLARE_CONVERTER(ConvertTemperatureInterval);
QUANTORA_DECLARE_CONVERTER(ConvertThermalExpansion);
QUANTORA_DECLARE_CONVERTER(ConvertFuelEfficiency);
QUANTORA_DECLARE_CONVERTER(ConvertHVACEfficiency);
QUANTORA_DECLARE_CONVERTER(ConvertHydrometer);
QUANTORA_DECLARE_CONVERTER(ConvertAngle);
QUANTORA_DECLARE_CONVERTER(ConvertNumbers);
QUANTORA_DECLARE_CONVERTER(ConvertFractions);

#undef QUANTORA_DECLARE_CONVERTER

// A number system of the Numbers category: a base from 2 to 36, or the Roman numerals.
inline constexpr int RomanNumerals = 0;

// The number system a Numbers unit code stands for: 1 binary, 2 octal, 3 decimal,
// 4 hexadecimal, 5 Roman numerals, 6 to 40 the bases 2 to 36; -1 for any other code.
[[nodiscard]] int NumberSystemOfCode(int code);

// Rewrites `text` (digits in upper case, or Roman numerals) from the `source` system into the
// `target` system. False with the message in `output` when a character does not belong to the
// source system or the value is too large (above 2^63 - 1, or 1000000 and more in Roman).
[[nodiscard]] bool ConvertRadix(const std::string& text, int source, int target,
                                std::string& output);

// `x` as a fraction ("11/8") or, when `mixed`, as a mixed number ("1+3/8"). False with
// "decimal too precise" when no fraction within 30 continued-fraction terms and the 32-bit range
// is found.
[[nodiscard]] bool FractionText(long double x, bool mixed, std::string& text);

}  // namespace quantora
