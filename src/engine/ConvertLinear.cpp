#include "engine/Converter.h"
#include "engine/ConverterSteps.h"
#include "registry/Registry.h"
#include "registry/Translate.h"

namespace quantora {
namespace {

// One standard atmosphere in the unit of `toFactor`, read from the Pressure category's
// "atmosphere"; false when that category or that unit is missing.
bool AtmosphereIn(const TCategories& categories, long double toFactor, long double& atmosphere) {
    const int pressure = categories.PressureIndex;
    if (pressure < 1 || pressure > categories.Count()) {
        return false;
    }
    const TUnits& units = categories.Item(pressure);
    const int position = units.FindUnit("atmosphere");
    if (position < 1) {
        return false;
    }
    atmosphere = 1 / units.Unit(position).Factor * toFactor;
    return true;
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
    if (CategoryIndex == context.Categories.PressureIndex &&
        context.PressureInType != context.PressureOutType) {
        long double atmosphere = 0;
        if (!AtmosphereIn(context.Categories, ToFactor, atmosphere)) {
            Output = Translate("Converter", "error finding atmospheric value");
            return false;
        }
        // Gauge pressure is measured from one atmosphere, in the target unit.
        result =
            context.PressureInType == AbsolutePressure ? result - atmosphere : result + atmosphere;
    }
    return WriteResult(context, result, Output);
}

}  // namespace quantora
