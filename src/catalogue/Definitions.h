// SPDX-License-Identifier: GPL-3.0-or-later
// The defining values that the builders derive their factors from, in SI units, written once.
// Each builder turns them into factors (units per base unit) itself.
#pragma once

namespace quantora::definition {

// The international pound, foot and inch (1959 yard and pound agreement): kilograms and meters.
inline constexpr long double pound = 0.45359237L;
inline constexpr long double foot = 0.3048L;
inline constexpr long double inch = 0.0254L;

// The speed of light in meters a second, exact by the definition of the meter.
inline constexpr long double lightSpeed = 299792458.0L;

// The UK gallon in liters (UK Weights and Measures Act 1985).
inline constexpr long double ukGallonLiters = 4.54609L;

// Standard gravity (3rd CGPM, 1901) in meters per second², which makes weights of masses.
inline constexpr long double gravity = 9.80665L;
inline constexpr long double poundForce = pound * gravity;   // newtons
inline constexpr long double footPound = poundForce * foot;  // joules

// Joules per calorie: the international-table one and the thermochemical one.
inline constexpr long double calorieIT = 4.1868L;
inline constexpr long double calorieTh = 4.184L;

// A BTU warms a pound by 1 °F as its calorie warms a gram by 1 °C (joules).
inline constexpr long double btuIT = calorieIT * 1000 * pound / 1.8L;
inline constexpr long double btuTh = calorieTh * 1000 * pound / 1.8L;

}  // namespace quantora::definition
