// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Converter.h"
#include "engine/ConverterSteps.h"
#include "registry/Registry.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

// One standard atmosphere in the unit of `toFactor`, read from the pressure category's
// "atmosphere"; false when that unit is missing.
bool AtmosphereIn(const TUnits& units, long double toFactor, long double& atmosphere) {
    const int position = units.FindUnit("atmosphere");
    if (position < 1) {
        return false;
    }
    atmosphere = 1 / units.Unit(position).Factor * toFactor;
    return true;
}

// The category at `position` when it has pressure types, otherwise nothing.
const TUnits* PressureCategory(const TCategories& categories, int position) {
    if (position < 1 || position > categories.Count()) {
        return nullptr;
    }
    const TUnits& category = categories.Item(position);
    return category.Traits.HasPressureTypes ? &category : nullptr;
}

}  // namespace

bool ConvertLinear(const TConvertContext& context, int CategoryIndex, const std::string& Input,
                   int FromIndex, int ToIndex, long double FromFactor, long double ToFactor,
                   int /*FromCode*/, int /*ToCode*/, std::string& Output) {
    long double value = 0;
    if (NothingToConvert(Input, FromIndex, ToIndex, Output)) {
        return true;
    }
    if (!EvaluateOrReport(context, Input, value, Output)) {
        return false;
    }
    // Through the base unit into the target unit.
    long double result = value / FromFactor * ToFactor;
    const TUnits* category = PressureCategory(context.Categories, CategoryIndex);
    if (category != nullptr && context.PressureInType != context.PressureOutType) {
        long double atmosphere = 0;
        if (!AtmosphereIn(*category, ToFactor, atmosphere)) {
            Output = Translate("Converter", "error finding atmospheric value");
            return false;
        }
        // Gauge pressure is measured from one atmosphere, in the target unit.
        result = context.PressureInType == TPressureType::Absolute ? result - atmosphere
                                                                   : result + atmosphere;
    }
    return WriteResult(context, result, Output);
}

}  // namespace quantora
