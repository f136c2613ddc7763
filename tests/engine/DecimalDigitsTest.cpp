// SPDX-License-Identifier: GPL-3.0-or-later
// The digits made by integer arithmetic against the C library's "%.17Le", and every format and
// precision written from either: any difference fails at once, naming the value.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/DecimalDigits.h"
#include "engine/Format.h"
#include "settings/Config.h"

namespace quantora {
namespace {

std::string Described(long double value) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.25Le (%La)", value, value);
    return buffer;
}

std::string Text(const TDecimalDigits& digits) {
    return std::string(digits.Digits.begin(), digits.Digits.end()) + "e" +
           std::to_string(digits.Exponent);
}

// Values the integer arithmetic must get exactly right, and values at and beyond its range.
std::vector<long double> AdversarialValues(int tieCount) {
    std::vector<long double> values = {
        0.0L,
        LDBL_TRUE_MIN,
        LDBL_MIN,
        std::nextafter(LDBL_MIN, 0.0L),
        LDBL_MAX,
        std::numeric_limits<long double>::denorm_min() * 12345,
        1.0L,
        0.5L,
        0.1L,
        1.0L / 3,
        2.0L / 3,
        18446744073709551615.0L,  // 2^64 - 1, every significand bit set
        9223372036854775808.0L,   // 2^63
        999999999999999999.0L,    // 18 nines
        999999999999999999.5L,    // ... and a half: a carry into a new decade
        9999999999999999999.0L,   // 19 nines
        1e-10L,
        1e-9L,
        1e44L,
        1e45L,
        1e46L,
    };
    // Powers of ten and their neighbours on both sides, over the whole exponent range.
    for (int e = -4950; e <= 4932; e += (e > -40 && e < 60) ? 1 : 37) {
        const long double power = std::pow(10.0L, e);
        values.push_back(power);
        values.push_back(std::nextafter(power, 0.0L));
        values.push_back(std::nextafter(power, LDBL_MAX));
    }
    // Exact ties at the 18th digit: 19-digit integers ending in 5, and 18-digit integers plus a
    // half, scaled by powers of two (exact) so that the tie moves through the exponents.
    std::mt19937_64 random(7);
    for (int i = 0; i < tieCount; ++i) {
        const std::uint64_t eighteen = 100000000000000000ULL + random() % 900000000000000000ULL;
        values.push_back(static_cast<long double>(eighteen / 10 * 10 + 5) +
                         (i % 2 == 0 ? 0.0L : 1000000000000000000.0L));
        values.push_back(std::ldexp(static_cast<long double>(2 * eighteen + 1),
                                    static_cast<int>(random() % 160) - 100));
    }
    // The powers of two, where the binary exponent alone decides the decimal one.
    for (int e = -16445; e <= 16383; e += (e > -200 && e < 200) ? 1 : 53) {
        values.push_back(std::ldexp(1.0L, e));
        values.push_back(std::ldexp(1.0L, e) * (2 - LDBL_EPSILON));
    }
    return values;
}

// Random significands at random binary exponents (subnormals among them), and short decimals.
std::vector<long double> RandomValues(int count) {
    std::mt19937_64 random(20261215);
    std::vector<long double> values;
    for (int i = 0; i < count; ++i) {
        // Significands of every width, so that short ones and trailing zeros come up too.
        const auto significand = static_cast<long double>(random() >> (random() % 64));
        switch (i % 4) {
            case 0:  // anywhere
                values.push_back(
                    std::ldexp(significand, static_cast<int>(random() % 32800) - 16480));
                break;
            case 1:  // where results usually lie
                values.push_back(std::ldexp(significand, static_cast<int>(random() % 260) - 160));
                break;
            case 2:  // a short decimal divided by a power of ten
                values.push_back(static_cast<long double>(random() % 1000000000000ULL) /
                                 std::pow(10.0L, static_cast<int>(random() % 30)));
                break;
            default:  // a conversion: a short decimal times a factor
                values.push_back(static_cast<long double>(random() % 100000) * 0.9144L / 1609.344L);
                break;
        }
    }
    return values;
}

// Runs `check` on the adversarial values with `tieCount` pairs of ties and on `randomCount` random
// values, signs on both sides.
template <typename Check>
void ForEachValue(int tieCount, int randomCount, Check check) {
    for (const auto& values : {AdversarialValues(tieCount), RandomValues(randomCount)}) {
        for (const long double value : values) {
            check(value);
            check(-value);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

TEST(DecimalDigits, IntegerDigitsAreTheLibrarysWhereverTheyAreMade) {
    int exact = 0;
    int total = 0;
    ForEachValue(20000, 200000, [&](long double value) {
        if (value < 0) {
            return;
        }
        ++total;
        TDecimalDigits digits;
        if (ExactDecimalDigits(value, digits)) {
            ++exact;
            ASSERT_EQ(Text(digits), Text(LibraryDecimalDigits(value))) << Described(value);
        }
        ASSERT_EQ(Text(DecimalDigits(value)), Text(LibraryDecimalDigits(value)))
            << Described(value);
    });
    // Most of the values lie where the integer arithmetic holds.
    EXPECT_GT(exact, total / 2) << exact << " of " << total;
}

TEST(DecimalDigits, IntegerArithmeticCoversTheUsualMagnitudes) {
    for (long double value = 1e-9L; value < 1e44L; value *= 1.37L) {
        TDecimalDigits digits;
        ASSERT_TRUE(ExactDecimalDigits(value, digits)) << Described(value);
    }
}

TEST(DecimalDigits, OutsideItsRangeTheLibraryAnswers) {
    for (const long double value : {1e-300L, 1e300L, LDBL_TRUE_MIN, LDBL_MAX}) {
        TDecimalDigits digits;
        EXPECT_FALSE(ExactDecimalDigits(value, digits)) << Described(value);
    }
}

// Every format and precision (and one of each outside the ranges), written from both sources.
TEST(DecimalDigits, EveryFormatAndPrecisionWritesTheSameText) {
    ForEachValue(1000, 2000, [](long double value) {
        for (int view = 0; view <= static_cast<int>(TViewType::FixedThousands) + 1; ++view) {
            for (int precision = -1; precision <= MaxFormatPrecision + 1; ++precision) {
                const TNumberFormat format{static_cast<TViewType>(view), precision, ",", "."};
                ASSERT_EQ(FormatResult(value, format),
                          FormatResult(value, format, LibraryDecimalDigits))
                    << Described(value) << " view " << view << " precision " << precision;
                if (format.ViewType < TViewType::Scientific ||
                    format.ViewType > TViewType::FixedThousands) {
                    break;  // AutoFormat ignores the precision
                }
            }
        }
        ASSERT_EQ(FormatGeneral(value, "."), FormatGeneral(value, ".", LibraryDecimalDigits))
            << Described(value);
    });
}

}  // namespace
}  // namespace quantora
