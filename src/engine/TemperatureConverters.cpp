// SPDX-License-Identifier: GPL-3.0-or-later
// Temperatures, temperature differences and coefficients per degree. Codes: 1 Celsius,
// 2 Fahrenheit, 3 Kelvin, 4 Rankine, 5 Réaumur; the reference unit is Celsius.
#include "engine/ConverterSteps.h"
#include "engine/FormulaConverters.h"

namespace quantora {
namespace {

enum : int { Celsius = 1, Fahrenheit, Kelvin, Rankine, Reaumur };

long double TemperatureToCelsius(int code, long double x) {
    switch (code) {
        case Fahrenheit:
            return (x - 32) * 5 / 9;
        case Kelvin:
            return x - 273.15L;
        case Rankine:
            return (x - 491.67L) * 5 / 9;
        case Reaumur:
            return x * 1.25L;
        default:
            return x;
    }
}

long double TemperatureFromCelsius(int code, long double r) {
    switch (code) {
        case Fahrenheit:
            return r * 9 / 5 + 32;
        case Kelvin:
            return r + 273.15L;
        case Rankine:
            return r * 9 / 5 + 491.67L;
        case Reaumur:
            return r / 1.25L;
        default:
            return r;
    }
}

// Between the two absolute scales the offsets would only cost digits.
bool KelvinRankine(int fromCode, int toCode, long double x, long double& result) {
    if (fromCode == Kelvin && toCode == Rankine) {
        result = x * 1.8L;
        return true;
    }
    if (fromCode == Rankine && toCode == Kelvin) {
        result = x / 1.8L;
        return true;
    }
    return false;
}

long double IntervalToCelsius(int code, long double x) {
    switch (code) {
        case Fahrenheit:
        case Rankine:
            return x * 5 / 9;
        case Reaumur:
            return x * 1.25L;
        default:
            return x;
    }
}

long double IntervalFromCelsius(int code, long double r) {
    switch (code) {
        case Fahrenheit:
        case Rankine:
            return r * 9 / 5;
        case Reaumur:
            return r / 1.25L;
        default:
            return r;
    }
}

}  // namespace

bool ConvertTemperature(const TConvertContext& context, int /*CategoryIndex*/,
                        const std::string& Input, int FromIndex, int ToIndex,
                        long double /*FromFactor*/, long double /*ToFactor*/, int FromCode,
                        int ToCode, std::string& Output) {
    return ConvertThroughReference(context, Input, FromIndex, ToIndex, FromCode, ToCode,
                                   {TemperatureToCelsius, TemperatureFromCelsius, KelvinRankine},
                                   Output);
}

bool ConvertTemperatureInterval(const TConvertContext& context, int /*CategoryIndex*/,
                                const std::string& Input, int FromIndex, int ToIndex,
                                long double /*FromFactor*/, long double /*ToFactor*/, int FromCode,
                                int ToCode, std::string& Output) {
    return ConvertThroughReference(context, Input, FromIndex, ToIndex, FromCode, ToCode,
                                   {IntervalToCelsius, IntervalFromCelsius}, Output);
}

bool ConvertThermalExpansion(const TConvertContext& context, int /*CategoryIndex*/,
                             const std::string& Input, int FromIndex, int ToIndex,
                             long double /*FromFactor*/, long double /*ToFactor*/, int FromCode,
                             int ToCode, std::string& Output) {
    return ConvertThroughReference(context, Input, FromIndex, ToIndex, FromCode, ToCode,
                                   // A coefficient per degree is the inverse of an interval.
                                   {IntervalFromCelsius, IntervalToCelsius}, Output);
}

}  // namespace quantora
