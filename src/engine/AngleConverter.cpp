// SPDX-License-Identifier: GPL-3.0-or-later
// Angles: ratio factors to the degree, except "percent grade" (code -100), a tangent.
#include <cmath>

#include "engine/ConverterSteps.h"
#include "engine/FormulaConverters.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

constexpr int PercentGrade = -100;
constexpr long double DegreesPerRadian = 57.295779513082320877L;

}  // namespace

bool ConvertAngle(const TConvertContext& context, int /*CategoryIndex*/, const std::string& Input,
                  int FromIndex, int ToIndex, long double FromFactor, long double ToFactor,
                  int FromCode, int ToCode, std::string& Output) {
    long double value = 0;
    if (NothingToConvert(Input, FromIndex, ToIndex, Output)) {
        return true;
    }
    if (!EvaluateOrReport(context, Input, value, Output)) {
        return false;
    }
    if (FromCode == PercentGrade) {
        if (value < 0 || value > 100) {
            Output = Translate("Converter", "percent values must be between 0 and 100");
            return false;
        }
        value = std::atan(value / 100) * DegreesPerRadian;
        FromFactor = 1;
    }
    const long double degrees = value / FromFactor;
    long double result = 0;
    if (ToCode == PercentGrade) {
        if (degrees < 0 || degrees >= 90) {
            Output = Translate("Converter", "source value must be >= 0 and < 90 degrees");
            return false;
        }
        const long double radians = degrees / DegreesPerRadian;
        result = std::sin(radians) / std::cos(radians) * 100;
    } else {
        result = degrees * ToFactor;
    }
    return WriteResult(context, result, Output);
}

}  // namespace quantora
