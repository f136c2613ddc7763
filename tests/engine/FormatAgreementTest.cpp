// SPDX-License-Identifier: GPL-3.0-or-later
// FormatResult against the C library's own conversions over many values. The two agree
// everywhere except at exact halves of the 18-digit string, which FormatResult rounds away from
// zero and the C library rounds on the binary value; those values are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/Format.h"
#include "settings/Config.h"

namespace quantora {
namespace {

// The C library's conversion 'e', 'f' or 'g' of `value` to `precision`.
std::string Printed(char conversion, int precision, long double value) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer,
                  conversion == 'e' ? "%.*Le" : (conversion == 'f' ? "%.*Lf" : "%.*Lg"), precision,
                  value);
    return buffer;
}

// "1.5e+03" as "1.5E" + the exponent written by `exponentText`.
template <typename ExponentText>
std::string WithOurExponent(const std::string& printed, ExponentText exponentText) {
    const std::size_t e = printed.find('e');
    if (e == std::string::npos) {
        return printed;
    }
    return printed.substr(0, e) + "E" + exponentText(std::atoi(printed.c_str() + e + 1));
}

std::string AutoExponent(int exponent) {
    return std::to_string(exponent);
}

std::string ScientificExponent(int exponent) {
    std::string digits = std::to_string(std::abs(exponent));
    digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
    return (exponent < 0 ? "-" : "+") + digits;
}

// True when keeping `keep` significant digits of the 18-digit string cuts at an exact half.
bool CutsAtAHalf(long double value, int keep) {
    const std::string printed = Printed('e', 17, std::fabs(value));
    std::string digits;
    for (char c : printed.substr(0, printed.find('e'))) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    if (keep < 0 || keep >= static_cast<int>(digits.size()) || digits[std::size_t(keep)] != '5') {
        return false;
    }
    return digits.find_first_not_of('0', std::size_t(keep) + 1) == std::string::npos;
}

int DecimalExponent(long double value) {
    const std::string printed = Printed('e', 17, std::fabs(value));
    return std::atoi(printed.c_str() + printed.find('e') + 1) + 1;
}

class FormatAgreement : public ::testing::Test {
  protected:
    // Values from 1e-40 to 1e40 with random digits and signs, and some short decimals; never
    // zero, whose sign the C library keeps.
    long double NextValue() {
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-40, 40);
        std::uniform_int_distribution<int> shortDecimal(0, 3);
        long double value = mantissa(random_) * std::pow(10.0L, exponent(random_));
        if (shortDecimal(random_) == 0 && value > 1) {
            value = std::round(value * 1000) / 1000;
        }
        return (random_() & 1) != 0 ? -value : value;
    }

    std::mt19937_64 random_{20261215};
};

constexpr int Samples = 20000;

TEST_F(FormatAgreement, AutoFormatIsTheGeneralFormatWithTenDigits) {
    int checked = 0;
    for (int i = 0; i < Samples; ++i) {
        const long double value = NextValue();
        if (CutsAtAHalf(value, 10)) {
            continue;
        }
        ASSERT_EQ(FormatResult(value, TNumberFormat{TViewType::AutoFormat, 4, ".", ","}),
                  WithOurExponent(Printed('g', 10, value), AutoExponent))
            << Printed('e', 20, value);
        ++checked;
    }
    EXPECT_GT(checked, Samples * 99 / 100);
}

TEST_F(FormatAgreement, ScientificKeepsPrecisionDigits) {
    int checked = 0;
    for (int i = 0; i < Samples; ++i) {
        const long double value = NextValue();
        const int precision = i % 10;
        const int digits = std::max(precision, 2);
        if (CutsAtAHalf(value, digits)) {
            continue;
        }
        ASSERT_EQ(FormatResult(value, TNumberFormat{TViewType::Scientific, precision, ".", ","}),
                  WithOurExponent(Printed('e', digits - 1, value), ScientificExponent))
            << Printed('e', 20, value) << " precision " << precision;
        ++checked;
    }
    EXPECT_GT(checked, Samples * 99 / 100);
}

TEST_F(FormatAgreement, FixedKeepsPrecisionDecimals) {
    int checked = 0;
    for (int i = 0; i < Samples; ++i) {
        const long double value = NextValue();
        const int precision = i % 10;
        // Beyond 18 significant digits FormatResult pads with zeros.
        const int keep = DecimalExponent(value) + precision;
        if (keep > 18 || CutsAtAHalf(value, keep)) {
            continue;
        }
        std::string expected = Printed('f', precision, value);
        if (expected.find_first_not_of("-0.") == std::string::npos && expected[0] == '-') {
            expected.erase(0, 1);  // zero carries no sign
        }
        ASSERT_EQ(FormatResult(value, TNumberFormat{TViewType::Fixed, precision, ".", ","}),
                  expected)
            << Printed('e', 20, value) << " precision " << precision;
        ++checked;
    }
    EXPECT_GT(checked, Samples / 2);
}

}  // namespace
}  // namespace quantora
