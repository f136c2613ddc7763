// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Format.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quantora {
namespace {

// Significant digits AutoFormat, the general format and Fixed's large-value form write.
constexpr int AutoDigits = 10;
constexpr int GeneralDigits = 15;
constexpr int LongDigits = 18;

// A magnitude as 0.Digits × 10^Exponent. Digits carry no trailing zeros; none means zero.
struct TDecimal {
    std::array<char, DecimalDigitCount> Buffer{};
    std::size_t Size = 0;
    int Exponent = 0;

    bool IsZero() const { return Size == 0; }
    std::string_view Digits() const { return {Buffer.data(), Size}; }
};

void DropTrailingZeros(TDecimal& decimal) {
    while (decimal.Size > 0 && decimal.Buffer[decimal.Size - 1] == '0') {
        --decimal.Size;
    }
    if (decimal.IsZero()) {
        decimal.Exponent = 0;
    }
}

// The 18 significant digits of `magnitude` from `digitsOf`.
TDecimal DecimalOf(long double magnitude, TDigitSource digitsOf) {
    const TDecimalDigits digits = digitsOf(magnitude);
    TDecimal decimal;
    decimal.Buffer = digits.Digits;
    decimal.Size = decimal.Buffer.size();
    decimal.Exponent = digits.Exponent + 1;
    DropTrailingZeros(decimal);
    return decimal;
}

// Keeps `keep` significant digits, rounding half away from zero on the digit string; a carry
// over all nines gives "1" one decade up.
void RoundTo(TDecimal& decimal, int keep) {
    if (keep >= static_cast<int>(decimal.Size)) {
        return;
    }
    if (keep < 0) {
        decimal.Size = 0;
        decimal.Exponent = 0;
        return;
    }
    const bool up = decimal.Buffer[static_cast<std::size_t>(keep)] >= '5';
    decimal.Size = static_cast<std::size_t>(keep);
    if (up) {
        while (decimal.Size > 0 && decimal.Buffer[decimal.Size - 1] == '9') {
            --decimal.Size;
        }
        if (decimal.IsZero()) {
            decimal.Buffer[0] = '1';
            decimal.Size = 1;
            ++decimal.Exponent;
        } else {
            ++decimal.Buffer[decimal.Size - 1];
        }
    }
    DropTrailingZeros(decimal);
}

char DigitAt(const TDecimal& decimal, int index) {
    return index >= 0 && index < static_cast<int>(decimal.Size)
               ? decimal.Buffer[static_cast<std::size_t>(index)]
               : '0';
}

// The general form: exponential notation above `maxExponent` or below -3, else plain digits.
std::string WriteGeneral(const TDecimal& decimal, int maxExponent, const std::string& decimalChar) {
    if (decimal.IsZero()) {
        return "0";
    }
    const std::string_view digits = decimal.Digits();
    const int exponent = decimal.Exponent;
    std::string text;
    if (exponent > maxExponent || exponent < -3) {
        text.push_back(digits.front());
        if (digits.size() > 1) {
            text += decimalChar;
            text.append(digits.substr(1));
        }
        text.push_back('E');
        text += std::to_string(exponent - 1);
        return text;
    }
    if (exponent <= 0) {
        text = "0" + decimalChar;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += digits;
        return text;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent);
    text.assign(digits.substr(0, integerDigits));
    if (digits.size() > integerDigits) {
        text += decimalChar;
        text.append(digits.substr(integerDigits));
    } else {
        text.append(integerDigits - digits.size(), '0');
    }
    return text;
}

std::string WriteScientific(TDecimal& decimal, int precision, const std::string& decimalChar) {
    const int significant = std::max(precision, 2);
    RoundTo(decimal, significant);
    std::string text(1, DigitAt(decimal, 0));
    text += decimalChar;
    for (int i = 1; i < significant; ++i) {
        text.push_back(DigitAt(decimal, i));
    }
    const int exponent = decimal.IsZero() ? 0 : decimal.Exponent - 1;
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    if (magnitude.size() < 3) {
        magnitude.insert(0, 3 - magnitude.size(), '0');
    }
    return text + magnitude;
}

std::string GroupThousands(const std::string& integerPart, const std::string& separator) {
    if (separator.empty() || integerPart.size() <= 3) {
        return integerPart;
    }
    std::string text;
    const std::size_t size = integerPart.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % 3 == 0) {
            text += separator;
        }
        text.push_back(integerPart[i]);
    }
    return text;
}

std::string WriteFixed(TDecimal& decimal, int precision, const TNumberFormat& format,
                       bool grouped) {
    if (decimal.Exponent > LongDigits) {
        return WriteGeneral(decimal, LongDigits, format.DecimalChar);
    }
    RoundTo(decimal, decimal.Exponent + precision);
    std::string integerPart = "0";
    if (!decimal.IsZero() && decimal.Exponent > 0) {
        integerPart.clear();
        for (int i = 0; i < decimal.Exponent; ++i) {
            integerPart.push_back(DigitAt(decimal, i));
        }
    }
    std::string text = grouped ? GroupThousands(integerPart, format.ThousandsChar) : integerPart;
    if (precision > 0) {
        text += format.DecimalChar;
        const int first = decimal.IsZero() ? 0 : decimal.Exponent;
        for (int i = first; i < first + precision; ++i) {
            text.push_back(decimal.IsZero() ? '0' : DigitAt(decimal, i));
        }
    }
    return text;
}

// INF, -INF or NAN for a value that is not a finite number; empty otherwise.
std::string NonFiniteText(long double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    return {};
}

std::string WithSign(long double value, const TDecimal& decimal, std::string text) {
    // Zero, negative zero included, never carries a minus sign.
    if (std::signbit(value) && !decimal.IsZero()) {
        text.insert(0, 1, '-');
    }
    return text;
}

std::string FormatGeneralDigits(long double value, int significant, const std::string& decimalChar,
                                TDigitSource digitsOf) {
    if (std::string special = NonFiniteText(value); !special.empty()) {
        return special;
    }
    TDecimal decimal = DecimalOf(std::fabs(value), digitsOf);
    RoundTo(decimal, significant);
    return WithSign(value, decimal, WriteGeneral(decimal, significant, decimalChar));
}

}  // namespace

std::string FormatResult(long double value, const TNumberFormat& format, TDigitSource digitsOf) {
    const int precision = std::clamp(format.Precision, 0, MaxFormatPrecision);
    switch (format.ViewType) {
        case TViewType::Scientific:
        case TViewType::Fixed:
        case TViewType::FixedThousands:
            break;
        default:
            // AutoFormat, also for a view type no format is known for.
            return FormatAuto(value, format.DecimalChar, digitsOf);
    }
    if (std::string special = NonFiniteText(value); !special.empty()) {
        return special;
    }
    TDecimal decimal = DecimalOf(std::fabs(value), digitsOf);
    std::string text =
        format.ViewType == TViewType::Scientific
            ? WriteScientific(decimal, precision, format.DecimalChar)
            : WriteFixed(decimal, precision, format, format.ViewType == TViewType::FixedThousands);
    return WithSign(value, decimal, std::move(text));
}

std::string FormatAuto(long double value, const std::string& decimalChar, TDigitSource digitsOf) {
    return FormatGeneralDigits(value, AutoDigits, decimalChar, digitsOf);
}

std::string FormatGeneral(long double value, const std::string& decimalChar,
                          TDigitSource digitsOf) {
    return FormatGeneralDigits(value, GeneralDigits, decimalChar, digitsOf);
}

}  // namespace quantora
