// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers between number systems: bases 2 to 36 and Roman numerals. The input is read
// digit by digit, never evaluated.
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/ConverterSteps.h"
#include "engine/FormulaConverters.h"
#include "registry/Names.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

constexpr std::string_view DigitAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view RomanSymbols = "IVXLCDM";  // ascending rank
constexpr std::int64_t RomanValues[] = {1, 5, 10, 50, 100, 500, 1000};
constexpr std::int64_t RomanLimit = 1000000;
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

int DigitValue(char c) {
    const std::size_t position = DigitAlphabet.find(c);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

bool BelongsTo(char c, int system) {
    if (system == RomanNumerals) {
        return RomanSymbols.find(c) != std::string_view::npos;
    }
    const int digit = DigitValue(c);
    return digit >= 0 && digit < system;
}

bool AllBelongTo(const std::string& text, int system) {
    for (char c : text) {
        if (!BelongsTo(c, system)) {
            return false;
        }
    }
    return true;
}

// The message for a character outside number system `system` (a base, or Roman numerals).
std::string InvalidSystemMessage(int system) {
    if (system == RomanNumerals) {
        return Translate("Converter", "invalid Roman numeral");
    }
    return FillIn(Translate("Converter", "invalid base-%1 number"), {std::to_string(system)});
}

// The message for a character outside the system of Numbers unit `code`.
std::string InvalidNumberMessage(int code) {
    switch (code) {
        case 1:
            return Translate("Converter", "invalid binary number");
        case 2:
            return Translate("Converter", "invalid octal number");
        case 3:
            return Translate("Converter", "invalid decimal number");
        case 4:
            return Translate("Converter", "invalid hexadecimal number");
        default:
            break;
    }
    return InvalidSystemMessage(NumberSystemOfCode(code));
}

bool Add(std::int64_t& value, std::int64_t amount) {
    if (value > Largest - amount) {
        return false;
    }
    value += amount;
    return true;
}

// Pairs where a symbol of higher rank follows one of lower rank count as their difference;
// any sequence of symbols is accepted ("IIX" is 10).
bool ReadRoman(const std::string& text, std::int64_t& value) {
    value = 0;
    std::size_t p = text.size();
    while (p > 0) {
        const std::size_t rank = RomanSymbols.find(text[p - 1]);
        if (p > 1) {
            const std::size_t before = RomanSymbols.find(text[p - 2]);
            if (rank > before) {
                if (!Add(value, RomanValues[rank] - RomanValues[before])) {
                    return false;
                }
                p -= 2;
                continue;
            }
        }
        if (!Add(value, RomanValues[rank])) {
            return false;
        }
        --p;
    }
    return true;
}

bool ReadBase(const std::string& text, int base, std::int64_t& value) {
    value = 0;
    for (char c : text) {
        const int digit = DigitValue(c);
        if (value > (Largest - digit) / base) {
            return false;
        }
        value = value * base + digit;
    }
    return true;
}

std::string WriteRoman(std::int64_t value) {
    struct TRomanStep {
        std::int64_t Value;
        const char* Symbols;
    };
    static constexpr TRomanStep Steps[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
    };
    std::string text;
    for (const TRomanStep& step : Steps) {
        while (value >= step.Value) {
            text += step.Symbols;
            value -= step.Value;
        }
    }
    return text;
}

std::string WriteBase(std::int64_t value, int base) {
    if (value == 0) {
        return "0";
    }
    std::string text;
    while (value > 0) {
        text.insert(text.begin(), DigitAlphabet[static_cast<std::size_t>(value % base)]);
        value /= base;
    }
    return text;
}

bool ValidSystem(int system) {
    return system == RomanNumerals || (system >= 2 && system <= 36);
}

}  // namespace

int NumberSystemOfCode(int code) {
    switch (code) {
        case 1:
            return 2;
        case 2:
            return 8;
        case 3:
            return 10;
        case 4:
            return 16;
        case 5:
            return RomanNumerals;
        default:
            return code >= 6 && code <= 40 ? code - 4 : -1;
    }
}

bool ConvertRadix(const std::string& text, int source, int target, std::string& output) {
    output.clear();
    if (!ValidSystem(source) || !ValidSystem(target)) {
        return true;
    }
    if (!AllBelongTo(text, source)) {
        output = InvalidSystemMessage(source);
        return false;
    }
    std::int64_t value = 0;
    const bool read =
        source == RomanNumerals ? ReadRoman(text, value) : ReadBase(text, source, value);
    if (!read || (target == RomanNumerals && value >= RomanLimit)) {
        output = Translate("Converter", "result too large");
        return false;
    }
    output = target == RomanNumerals ? WriteRoman(value) : WriteBase(value, target);
    return true;
}

bool ConvertNumbers(const TConvertContext& /*context*/, int /*CategoryIndex*/,
                    const std::string& Input, int FromIndex, int ToIndex,
                    long double /*FromFactor*/, long double /*ToFactor*/, int FromCode, int ToCode,
                    std::string& Output) {
    if (NothingToConvert(Input, FromIndex, ToIndex, Output)) {
        return true;
    }
    const std::string text = AsciiUpper(Input);
    const int source = NumberSystemOfCode(FromCode);
    if (ValidSystem(source) && !AllBelongTo(text, source)) {
        Output = InvalidNumberMessage(FromCode);
        return false;
    }
    return ConvertRadix(text, source, NumberSystemOfCode(ToCode), Output);
}

}  // namespace quantora
