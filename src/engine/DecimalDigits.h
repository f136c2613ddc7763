// SPDX-License-Identifier: GPL-3.0-or-later
// The 18 significant decimal digits of a value, correctly rounded with ties to even: the digits
// the C library's "%.17Le" writes. Integer arithmetic gives them exactly for the magnitudes
// results usually have; every other value is left to the C library.
#pragma once

#include <array>

namespace quantora {

inline constexpr int DecimalDigitCount = 18;

// Digits[0].Digits[1]... × 10^Exponent; a zero magnitude is all zeros with exponent 0.
struct TDecimalDigits {
    std::array<char, DecimalDigitCount> Digits{};
    int Exponent = 0;

    bool operator==(const TDecimalDigits&) const = default;
};

// The digits of a finite `magnitude` >= 0.
TDecimalDigits DecimalDigits(long double magnitude);

// The digits by integer arithmetic alone; false, leaving `digits` as it was, for a magnitude
// outside the range where that arithmetic is exact.
[[nodiscard]] bool ExactDecimalDigits(long double magnitude, TDecimalDigits& digits);

// The digits as the C library's "%.17Le" writes them.
TDecimalDigits LibraryDecimalDigits(long double magnitude);

}  // namespace quantora
