// Measures that are partly inverse quantities: fuel efficiency (reference miles/gallon), HVAC
// efficiency (reference energy efficiency ratio) and hydrometer scales (reference specific
// gravity). A zero value between inverse units converts to 0 rather than failing.
#include "engine/ConverterSteps.h"
#include "engine/FormulaConverters.h"

namespace quantora {
namespace {

// `numerator` ÷ `x`, with 0 for an exact zero.
long double Inverse(long double numerator, long double x) {
    return x == 0 ? 0 : numerator / x;
}

enum : int { MilesPerGallon = 1, MilesPerGallonUK, LitersPer10Km, LitersPer100Km, MilesPerLiter };

long double FuelToMilesPerGallon(int code, long double x) {
    switch (code) {
        case MilesPerGallonUK:
            return x * 0.832674133L;
        case LitersPer10Km:
            return Inverse(23.521458333333L, x);
        case LitersPer100Km:
            return Inverse(235.21458333333L, x);
        case MilesPerLiter:
            return x * 3.785411784L;
        default:
            return x;
    }
}

long double FuelFromMilesPerGallon(int code, long double r) {
    switch (code) {
        case MilesPerGallonUK:
            return r / 0.832674133L;
        case LitersPer10Km:
            return Inverse(23.521458333333L, r);
        case LitersPer100Km:
            return Inverse(235.21458333333L, r);
        case MilesPerLiter:
            return r / 3.785411784L;
        default:
            return r;
    }
}

enum : int { EnergyEfficiencyRatio = 1, CoefficientOfPerformance, KilowattPerTon };

long double HvacToRatio(int code, long double x) {
    switch (code) {
        case CoefficientOfPerformance:
            return x / 0.2928L;
        case KilowattPerTon:
            return Inverse(12, x);
        default:
            return x;
    }
}

long double HvacFromRatio(int code, long double r) {
    switch (code) {
        case CoefficientOfPerformance:
            return r * 0.2928L;
        case KilowattPerTon:
            return Inverse(12, r);
        default:
            return r;
    }
}

enum : int { SpecificGravity = 1, DegreesApi };

// At exactly -131.5 °API this divides by zero; the frame reports the infinite result.
long double HydrometerToGravity(int code, long double x) {
    return code == DegreesApi ? 141.5L / (x + 131.5L) : x;
}

long double HydrometerFromGravity(int code, long double r) {
    if (code != DegreesApi) {
        return r;
    }
    return r == 0 ? 0 : 141.5L / r - 131.5L;
}

}  // namespace

bool ConvertFuelEfficiency(const TConvertContext& context, int /*CategoryIndex*/,
                           const std::string& Input, int FromIndex, int ToIndex,
                           long double /*FromFactor*/, long double /*ToFactor*/, int FromCode,
                           int ToCode, std::string& Output) {
    return ConvertThroughReference(context, Input, FromIndex, ToIndex, FromCode, ToCode,
                                   {FuelToMilesPerGallon, FuelFromMilesPerGallon}, Output);
}

bool ConvertHVACEfficiency(const TConvertContext& context, int /*CategoryIndex*/,
                           const std::string& Input, int FromIndex, int ToIndex,
                           long double /*FromFactor*/, long double /*ToFactor*/, int FromCode,
                           int ToCode, std::string& Output) {
    return ConvertThroughReference(context, Input, FromIndex, ToIndex, FromCode, ToCode,
                                   {HvacToRatio, HvacFromRatio}, Output);
}

bool ConvertHydrometer(const TConvertContext& context, int /*CategoryIndex*/,
                       const std::string& Input, int FromIndex, int ToIndex,
                       long double /*FromFactor*/, long double /*ToFactor*/, int FromCode,
                       int ToCode, std::string& Output) {
    return ConvertThroughReference(context, Input, FromIndex, ToIndex, FromCode, ToCode,
                                   {HydrometerToGravity, HydrometerFromGravity}, Output);
}

}  // namespace quantora
