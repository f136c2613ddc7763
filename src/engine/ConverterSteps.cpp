// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConverterSteps.h"

#include <cmath>
#include <limits>

#include "engine/Format.h"
#include "engine/Input.h"
#include "registry/Translate.h"

namespace quantora {

bool NothingToConvert(const std::string& Input, int FromIndex, int ToIndex, std::string& Output) {
    Output.clear();
    return Input.empty() || FromIndex < 0 || ToIndex < 0;
}

bool EvaluateOrReport(const TConvertContext& context, const std::string& Input, long double& value,
                      std::string& Output) {
    if (!EvaluateInput(context.Parser, Input, value)) {
        Output = Translate("Converter", "invalid or incomplete expression");
        return false;
    }
    return true;
}

bool WriteResult(const TConvertContext& context, long double result, std::string& Output) {
    if (!std::isfinite(result)) {
        Output = Translate("Converter", "result too large");
        return false;
    }
    Output = FormatResult(result, context.Format);
    if (context.ResultValue != nullptr) {
        *context.ResultValue = result;
    }
    return true;
}

bool ConvertThroughReference(const TConvertContext& context, const std::string& Input,
                             int FromIndex, int ToIndex, int FromCode, int ToCode,
                             const TCodeFormulas& formulas, std::string& Output) {
    if (NothingToConvert(Input, FromIndex, ToIndex, Output)) {
        return true;
    }
    long double x = 0;
    if (!EvaluateOrReport(context, Input, x, Output)) {
        return false;
    }
    long double result = 0;
    if (formulas.Direct == nullptr || !formulas.Direct(FromCode, ToCode, x, result)) {
        // Only an unguarded division (-131.5 °API) can leave the finite range here; its
        // infinite reference value must not turn into a number on the way back.
        const long double reference = formulas.ToReference(FromCode, x);
        result = std::isfinite(reference) ? formulas.FromReference(ToCode, reference)
                                          : std::numeric_limits<long double>::infinity();
    }
    return WriteResult(context, result, Output);
}

}  // namespace quantora
