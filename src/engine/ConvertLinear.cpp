#include <cmath>

#include "engine/Converter.h"
#include "engine/Format.h"
#include "engine/Input.h"

namespace quantora {

bool ConvertLinear(const TConvertContext& context, int /*CategoryIndex*/, const std::string& Input,
                   int FromIndex, int ToIndex, long double FromFactor, long double ToFactor,
                   int /*FromCode*/, int /*ToCode*/, std::string& Output) {
    Output.clear();
    if (Input.empty() || FromIndex < 0 || ToIndex < 0) {
        return true;
    }
    long double value = 0;
    if (!EvaluateInput(context.Parser, Input, value)) {
        Output = "invalid or incomplete expression";
        return false;
    }
    // Placeholder: the pressure rule lands with the converters.
    const long double result = value / FromFactor * ToFactor;
    if (!std::isfinite(result)) {
        Output = "result too large";
        return false;
    }
    Output = FormatResult(result, context.Format);
    return true;
}

}  // namespace quantora
