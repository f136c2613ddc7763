// SPDX-License-Identifier: GPL-3.0-or-later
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

// The fuel measures rest on the international mile, the US gallon of 231 in³ and the UK gallon.
constexpr long double MileInKilometers = 1.609344L;
constexpr long double UsGallonInLiters = 3.785411784L;
constexpr long double UkGallonInLiters = 4.54609L;
// Miles per US gallon in one mile per UK gallon.
constexpr long double MpgPerUkMpg = UsGallonInLiters / UkGallonInLiters;
// Liters per 10 km times miles per US gallon.
constexpr long double LitersPer10KmTimesMpg = 10 * UsGallonInLiters / MileInKilometers;

long double FuelToMilesPerGallon(int code, long double x) {
    switch (code) {
        case MilesPerGallonUK:
            return x * MpgPerUkMpg;
        case LitersPer10Km:
            return Inverse(LitersPer10KmTimesMpg, x);
        case LitersPer100Km:
            return Inverse(10 * LitersPer10KmTimesMpg, x);
        case MilesPerLiter:
            return x * UsGallonInLiters;
        default:
            return x;
    }
}

long double FuelFromMilesPerGallon(int code, long double r) {
    switch (code) {
        case MilesPerGallonUK:
            return r / MpgPerUkMpg;
        case LitersPer10Km:
            return Inverse(LitersPer10KmTimesMpg, r);
        case LitersPer100Km:
            return Inverse(10 * LitersPer10KmTimesMpg, r);
        case MilesPerLiter:
            return r / UsGallonInLiters;
        default:
            return r;
    }
}

enum : int { EnergyEfficiencyRatio = 1, CoefficientOfPerformance, KilowattPerTon };

// The ratio is Btu(IT)/h per watt, 1 Btu(IT) = 1055.05585262 J: watts per watt in one of it.
constexpr long double CopPerEer = 1055.05585262L / 3600;
// A ton of refrigeration is 12000 Btu(IT)/h, so kilowatts per ton are 12 over the ratio.
constexpr long double KilowattPerTonTimesEer = 12;

long double HvacToRatio(int code, long double x) {
    switch (code) {
        case CoefficientOfPerformance:
            return x / CopPerEer;
        case KilowattPerTon:
            return Inverse(KilowattPerTonTimesEer, x);
        default:
            return x;
    }
}

long double HvacFromRatio(int code, long double r) {
    switch (code) {
        case CoefficientOfPerformance:
            return r * CopPerEer;
        case KilowattPerTon:
            return Inverse(KilowattPerTonTimesEer, r);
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
