// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal values as fractions and mixed numbers, found by continued fractions. The texts are
// expressions themselves ("1+3/8"), so a result can be typed back in.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/ConverterSteps.h"
#include "engine/Format.h"
#include "engine/FormulaConverters.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

constexpr int MaxTerms = 30;
constexpr long double Tolerance = 0.0001L;
constexpr long double TwoTo63 = 9223372036854775808.0L;

enum : int { FractionUnit = 1, MixedNumberUnit, DecimalNumberUnit };

bool FitsInt32(long double value) {
    return value > std::numeric_limits<std::int32_t>::min() - 1.0L &&
           value < std::numeric_limits<std::int32_t>::max() + 1.0L;
}

bool FitsInt32(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// The continued-fraction terms of `x`, each a 32-bit integer; false when they do not settle
// within `MaxTerms` or one leaves the 32-bit range.
bool ContinuedFraction(long double x, std::vector<std::int32_t>& terms) {
    long double rest = x;
    for (int k = 1; k <= MaxTerms; ++k) {
        const long double inverse = 1 / rest;
        if (!FitsInt32(inverse)) {
            return false;
        }
        const auto term = static_cast<std::int32_t>(inverse);
        terms.push_back(term);
        rest = inverse - term;
        // A first term of 0 (a value above 1) only turns the value over; stopping there would
        // leave a denominator of 0 for values above 10000.
        if (term != 0 && rest > -Tolerance && rest < Tolerance) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool FractionText(long double x, bool mixed, std::string& text) {
    text = Translate("Converter", "decimal too precise");
    std::vector<std::int32_t> terms;
    if (!ContinuedFraction(x, terms)) {
        return false;
    }
    // Folded from the last term: x is about numerator ÷ denominator.
    std::int64_t denominator = 1;
    std::int64_t numerator = 0;
    for (auto term = terms.rbegin(); term != terms.rend(); ++term) {
        const std::int64_t next = numerator + std::int64_t{*term} * denominator;
        if (!FitsInt32(next)) {
            return false;
        }
        numerator = denominator;
        denominator = next;
    }
    if (denominator == 0) {
        return false;
    }
    const std::string sign = (numerator < 0) != (denominator < 0) ? "-" : "";
    const std::int64_t n = numerator < 0 ? -numerator : numerator;
    const std::int64_t d = denominator < 0 ? -denominator : denominator;
    const std::int64_t whole = n / d;
    const std::int64_t remainder = n % d;
    if (mixed && whole > 0) {
        text = sign + std::to_string(whole);
        if (remainder > 0) {
            text += "+" + std::to_string(remainder) + "/" + std::to_string(d);
        }
    } else {
        text = sign + std::to_string(n) + "/" + std::to_string(d);
    }
    return true;
}

bool ConvertFractions(const TConvertContext& context, int /*CategoryIndex*/,
                      const std::string& Input, int /*FromIndex*/, int ToIndex,
                      long double /*FromFactor*/, long double /*ToFactor*/, int /*FromCode*/,
                      int ToCode, std::string& Output) {
    // The source list is hidden in this category, so no source unit is needed.
    long double value = 0;
    if (NothingToConvert(Input, 0, ToIndex, Output)) {
        return true;
    }
    if (!EvaluateOrReport(context, Input, value, Output)) {
        return false;
    }
    if (!(value >= -TwoTo63 && value < TwoTo63)) {
        Output = Translate("Converter", "result too large");
        return false;
    }
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<long double>(whole) == value) {
        Output = std::to_string(whole);
        return true;
    }
    if (ToCode != FractionUnit && ToCode != MixedNumberUnit) {
        Output = FormatResult(value, context.Format);
        return true;
    }
    if (!FractionText(value, ToCode == MixedNumberUnit, Output)) {
        Output = FormatAuto(value, context.Format.DecimalChar);
        return false;
    }
    return true;
}

}  // namespace quantora
