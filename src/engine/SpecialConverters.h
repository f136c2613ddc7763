// Converters of the categories whose units are not plain ratios; each keeps the converter contract.
#pragma once

#include "engine/Converter.h"

namespace quantora {

#define QUANTORA_DECLARE_CONVERTER(name)                                                   \
    bool name(const TConvertContext& context, int CategoryIndex, const std::string& Input, \
              int FromIndex, int ToIndex, long double FromFactor, long double ToFactor,    \
              int FromCode, int ToCode, std::string& Output)

QUANTORA_DECLARE_CONVERTER(ConvertTemperature);
QUANTORA_DECLARE_CONVERTER(ConvertTemperatureInterval);
QUANTORA_DECLARE_CONVERTER(ConvertThermalExpansion);
QUANTORA_DECLARE_CONVERTER(ConvertFuelEfficiency);
QUANTORA_DECLARE_CONVERTER(ConvertHVACEfficiency);
QUANTORA_DECLARE_CONVERTER(ConvertHydrometer);
QUANTORA_DECLARE_CONVERTER(ConvertAngle);
QUANTORA_DECLARE_CONVERTER(ConvertNumbers);
QUANTORA_DECLARE_CONVERTER(ConvertFractions);

#undef QUANTORA_DECLARE_CONVERTER

}  // namespace quantora
