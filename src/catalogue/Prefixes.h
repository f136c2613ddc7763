// SPDX-License-Identifier: GPL-3.0-or-later
// Multipliers of the metric prefixes, shared by the category builders.
#pragma once

namespace quantora::prefix {

inline constexpr long double exa = 1e18L;
inline constexpr long double peta = 1e15L;
inline constexpr long double tera = 1e12L;
inline constexpr long double giga = 1e9L;
inline constexpr long double mega = 1000000.0L;
inline constexpr long double kilo = 1000.0L;
inline constexpr long double hecto = 100.0L;
inline constexpr long double deka = 10.0L;
inline constexpr long double deci = 0.1L;
inline constexpr long double centi = 0.01L;
inline constexpr long double milli = 0.001L;
inline constexpr long double micro = 0.000001L;
inline constexpr long double nano = 1e-9L;
inline constexpr long double pico = 1e-12L;
inline constexpr long double femto = 1e-15L;
inline constexpr long double atto = 1e-18L;

}  // namespace quantora::prefix
