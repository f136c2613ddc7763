// SPDX-License-Identifier: GPL-3.0-or-later
// The contract every category's converter keeps: the input text in, the text to show out.
#pragma once

#include <optional>
#include <string>

#include "registry/Registry.h"

namespace quantora {

class TParser;

// Pressure types of the two pressure selectors, as the settings file stores them.
enum class TPressureType : int {
    Absolute = 0,
    Gauge = 1,
};

// Result formats of `ViewType`, as the settings file stores them. The fixed underlying type holds
// any stored number, so a value no format is known for stays as the file gave it.
enum class TViewType : int {
    AutoFormat = 1,
    Scientific = 2,
    Fixed = 3,
    FixedThousands = 4,
};

// How results are written: `ViewType` and `Precision` of the settings and the regional
// separators (UTF-8; the thousands separator may be empty).
struct TNumberFormat {
    TViewType ViewType = TViewType::AutoFormat;
    int Precision = 4;
    std::string DecimalChar = ".";
    std::string ThousandsChar = ",";
};

// What a converter reads besides its parameters, supplied by the caller at the moment of the
// conversion: the registry, the result format, the pressure selectors and the evaluator (which
// remembers its last expression, so a refresh of all results evaluates the input once). A
// selector that shows no type gives none: it differs from either type and is no absolute
// pressure.
struct TConvertContext {
    const TCategories& Categories;
    TParser& Parser;
    TNumberFormat Format;
    std::optional<TPressureType> PressureInType = TPressureType::Absolute;
    std::optional<TPressureType> PressureOutType = TPressureType::Absolute;
    // When set, receives the value a converter writes as its result (the compound reading).
    std::optional<long double>* ResultValue = nullptr;
};

[[nodiscard]] bool ConvertLinear(const TConvertContext& context, int CategoryIndex,
                                 const std::string& Input, int FromIndex, int ToIndex,
                                 long double FromFactor, long double ToFactor, int FromCode,
                                 int ToCode, std::string& Output);

// The converter `units` converts with: its own, or the linear one.
inline TConvertFunc ConverterOf(const TUnits& units) {
    return units.Converter != nullptr ? units.Converter : ConvertLinear;
}

}  // namespace quantora
