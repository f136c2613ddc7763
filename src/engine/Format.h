// SPDX-License-Identifier: GPL-3.0-or-later
// Values as text: the four result formats and the general format of stored factors.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/Converter.h"
#include "engine/DecimalDigits.h"

namespace quantora {

// Marks a text the window shows in the user's language, looked up in `context`; the translation
// tools read it as they read QT_TRANSLATE_NOOP.
#define QUANTORA_TRANSLATABLE(context, text) text

// One entry of the result formats, indexed by `ViewType` - 1: the name Preferences shows, the
// template that names the format (the text itself is made by `FormatResult`) and the name the
// command line's --format takes.
struct TResultFormat {
    const char* Name;
    const char* Template;
    const char* Option;
};

inline constexpr std::array<TResultFormat, 4> ResultFormats = {{
    {QUANTORA_TRANSLATABLE("ResultFormats", "&AutoFormat"), "%.10g", "auto"},
    {QUANTORA_TRANSLATABLE("ResultFormats", "&Scientific"), "%.*e", "scientific"},
    {QUANTORA_TRANSLATABLE("ResultFormats", "&Fixed"), "%.*f", "fixed"},
    {QUANTORA_TRANSLATABLE("ResultFormats", "Fixed with &Thousands Separators"), "%.*n",
     "thousands"},
}};

// The view type of `ResultFormats[index]`.
constexpr TViewType ViewTypeAt(std::size_t index) {
    return static_cast<TViewType>(static_cast<int>(index) + 1);
}

// Largest `Precision` honoured; the decimal digits of a value carry 18 significant digits.
inline constexpr int MaxFormatPrecision = 18;

// Where a text's 18 significant digits come from; every caller but the test that holds the two
// sources against each other keeps the default.
using TDigitSource = TDecimalDigits (*)(long double magnitude);

// `value` written under `format.ViewType` and `format.Precision` with the regional separators.
// A `ViewType` outside 1..4 writes AutoFormat; `Precision` is held to 0..`MaxFormatPrecision`.
std::string FormatResult(long double value, const TNumberFormat& format,
                         TDigitSource digitsOf = DecimalDigits);

// `value` in AutoFormat (10 significant digits) with `decimalChar`, whatever the settings say.
std::string FormatAuto(long double value, const std::string& decimalChar,
                       TDigitSource digitsOf = DecimalDigits);

// `value` with 15 significant digits in the general format, for stored factors.
std::string FormatGeneral(long double value, const std::string& decimalChar,
                          TDigitSource digitsOf = DecimalDigits);

}  // namespace quantora
