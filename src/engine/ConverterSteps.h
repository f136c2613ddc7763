// SPDX-License-Identifier: GPL-3.0-or-later
// Steps the converters share: the check for something to convert, the evaluation of the input,
// the writing of the result, and the frame of the coded categories that go through the unit
// with code 1.
#pragma once

#include <string>

#include "engine/Converter.h"

namespace quantora {

// Empties `Output`; true when there is nothing to convert (no input, or no unit on a side).
[[nodiscard]] bool NothingToConvert(const std::string& Input, int FromIndex, int ToIndex,
                                    std::string& Output);

// The value of `Input`; false with "invalid or incomplete expression" in `Output`.
[[nodiscard]] bool EvaluateOrReport(const TConvertContext& context, const std::string& Input,
                                    long double& value, std::string& Output);

// `result` in the current format; false with "result too large" when it is not a finite number.
[[nodiscard]] bool WriteResult(const TConvertContext& context, long double result,
                               std::string& Output);

struct TCodeFormulas {
    // From the unit with `code` to the reference unit, and back.
    long double (*ToReference)(int code, long double x);
    long double (*FromReference)(int code, long double r);
    // A pair of units converted without the reference unit; false for every other pair.
    bool (*Direct)(int fromCode, int toCode, long double x, long double& result) = nullptr;
};

// The frame of a coded category, in extended precision throughout.
[[nodiscard]] bool ConvertThroughReference(const TConvertContext& context, const std::string& Input,
                                           int FromIndex, int ToIndex, int FromCode, int ToCode,
                                           const TCodeFormulas& formulas, std::string& Output);

}  // namespace quantora
