// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DecimalDigits.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace quantora {
namespace {

// The digits `text` holds, "d.ddd...e±x" as "%.17Le" writes it; only digits and the exponent are
// read, so the radix character of the C locale does not matter.
TDecimalDigits ReadPrinted(const char* text) {
    TDecimalDigits digits;
    std::size_t count = 0;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && count < digits.Digits.size()) {
            digits.Digits[count++] = *p;
        }
    }
    int exponent = 0;
    if (*p == 'e') {
        ++p;
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+') {
            ++p;
        }
        for (; *p >= '0' && *p <= '9'; ++p) {
            exponent = exponent * 10 + (*p - '0');
        }
        exponent = negative ? -exponent : exponent;
    }
    digits.Exponent = exponent;
    return digits;
}

// Writes `count` decimal digits of `value` ending just before `end`.
void WriteDigits(std::uint32_t value, int count, char* end) {
    for (int i = 0; i < count; ++i) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// An 18-digit significand as its digits: two halves of nine, each in 32-bit arithmetic.
void WriteDigits(std::uint64_t significand, int exponent, TDecimalDigits& digits) {
    constexpr std::uint64_t TenTo9 = 1'000'000'000;
    char* const middle = digits.Digits.data() + DecimalDigitCount / 2;
    WriteDigits(static_cast<std::uint32_t>(significand / TenTo9), DecimalDigitCount / 2, middle);
    WriteDigits(static_cast<std::uint32_t>(significand % TenTo9), DecimalDigitCount / 2,
                middle + DecimalDigitCount / 2);
    digits.Exponent = exponent;
}

__extension__ typedef unsigned __int128 TWide;

// 5^0 to 5^27: the powers of five below 2^63.
constexpr int MaxPowerOfFive = 27;
constexpr auto PowersOfFive = [] {
    std::array<std::uint64_t, MaxPowerOfFive + 1> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) {
        powers[k] = powers[k - 1] * 5;
    }
    return powers;
}();

constexpr std::uint64_t TenTo17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t TenTo18 = 10 * TenTo17;

int BitWidth(TWide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) {
        return 128 - __builtin_clzll(high);
    }
    const auto low = static_cast<std::uint64_t>(value);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// A positive finite value as Significand × 2^Exponent, exactly.
struct TBinary {
    std::uint64_t Significand = 0;
    int Exponent = 0;
};

TBinary Decompose(long double value) {
    TBinary binary;
    if constexpr (std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384) {
        // The x87 extended format: a 64-bit significand with its leading bit, then a 15-bit
        // biased exponent and the sign.
        unsigned char bytes[sizeof(long double)];
        std::memcpy(bytes, &value, sizeof bytes);
        std::uint16_t signAndExponent = 0;
        std::memcpy(&binary.Significand, bytes, sizeof binary.Significand);
        std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
        const int biased = signAndExponent & 0x7FFF;
        binary.Exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
    } else {
        int exponent = 0;
        const long double fraction = std::frexp(value, &exponent);
        binary.Significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        binary.Exponent = exponent - 64;
    }
    return binary;
}

// floor(value / 10^scale) and where the remainder lies against one half of 10^scale.
struct TScaled {
    std::uint64_t Quotient = 0;
    int RemainderVersusHalf = 0;  // -1 below, 0 exactly half, +1 above
};

int Compare(TWide a, TWide b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// `binary` / 10^scale as a 64-bit quotient and a remainder, in 128-bit integers; false when a
// number would not fit in them.
bool Scale(TBinary binary, int scale, TScaled& scaled) {
    if (scale < -MaxPowerOfFive || scale > MaxPowerOfFive) {
        return false;
    }
    // binary / 10^scale = numerator / denominator, the powers of two moved to the side they grow.
    TWide numerator = binary.Significand;
    TWide denominator = 1;
    if (scale <= 0) {
        numerator *= PowersOfFive[static_cast<std::size_t>(-scale)];
    } else {
        denominator = PowersOfFive[static_cast<std::size_t>(scale)];
    }
    const int twos = binary.Exponent - scale;
    if (twos >= 0) {
        if (BitWidth(numerator) + twos > 127) {
            return false;
        }
        numerator <<= twos;
    } else if (denominator == 1) {
        // A division by a power of two alone is a shift.
        const int shift = -twos;
        if (shift > 127) {
            return false;
        }
        const TWide remainder = numerator & ((TWide{1} << shift) - 1);
        numerator >>= shift;
        if ((numerator >> 64) != 0) {
            return false;
        }
        scaled.Quotient = static_cast<std::uint64_t>(numerator);
        scaled.RemainderVersusHalf = Compare(remainder, TWide{1} << (shift - 1));
        return true;
    } else {
        if (BitWidth(denominator) - twos > 126) {
            return false;
        }
        denominator <<= -twos;
    }
    const TWide quotient = numerator / denominator;
    if ((quotient >> 64) != 0) {
        return false;
    }
    const TWide remainder = numerator - quotient * denominator;
    scaled.Quotient = static_cast<std::uint64_t>(quotient);
    scaled.RemainderVersusHalf = Compare(2 * remainder, denominator);
    return true;
}

bool ExactDigits(long double magnitude, TDecimalDigits& digits) {
    if (std::numeric_limits<long double>::digits > 64 || std::fegetround() != FE_TONEAREST) {
        return false;
    }
    const TBinary binary = Decompose(magnitude);
    if (binary.Significand == 0) {
        return false;
    }
    // The decimal exponent from the binary one: log10(magnitude) lies in
    // [(width - 1) log10 2, width log10 2), so the estimate is low by at most one.
    const int width = binary.Exponent + 64 - __builtin_clzll(binary.Significand);
    int exponent = static_cast<int>(std::floor((width - 1) * 0.30102999566398119521));
    TScaled scaled;
    if (!Scale(binary, exponent - (DecimalDigitCount - 1), scaled)) {
        return false;
    }
    if (scaled.Quotient >= TenTo18) {
        ++exponent;
        if (!Scale(binary, exponent - (DecimalDigitCount - 1), scaled)) {
            return false;
        }
    }
    if (scaled.Quotient < TenTo17 || scaled.Quotient >= TenTo18) {
        return false;
    }
    std::uint64_t significand = scaled.Quotient;
    if (scaled.RemainderVersusHalf > 0 ||
        (scaled.RemainderVersusHalf == 0 && (significand & 1) != 0)) {
        ++significand;
    }
    if (significand == TenTo18) {
        significand = TenTo17;
        ++exponent;
    }
    WriteDigits(significand, exponent, digits);
    return true;
}

}  // namespace

bool ExactDecimalDigits(long double magnitude, TDecimalDigits& digits) {
    if (magnitude == 0) {
        digits = TDecimalDigits{};
        digits.Digits.fill('0');
        return true;
    }
    return std::isfinite(magnitude) && magnitude > 0 && ExactDigits(magnitude, digits);
}

TDecimalDigits LibraryDecimalDigits(long double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", DecimalDigitCount - 1, magnitude);
    return ReadPrinted(buffer);
}

TDecimalDigits DecimalDigits(long double magnitude) {
    TDecimalDigits digits;
    if (!ExactDecimalDigits(magnitude, digits)) {
        digits = LibraryDecimalDigits(magnitude);
    }
    return digits;
}

}  // namespace quantora
