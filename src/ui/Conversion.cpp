#include "ui/Conversion.h"

#include <cmath>
#include <limits>

#include "engine/Input.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

int CodeOf(long double factor, bool& representable) {
    const long double cut = std::trunc(factor);
    if (!(cut >= std::numeric_limits<int>::min() && cut <= std::numeric_limits<int>::max())) {
        representable = false;
        return 0;
    }
    return static_cast<int>(cut);
}

}  // namespace

std::string ConvertValue(const TConvertContext& context, int categoryIndex,
                         const std::string& input, int from, int to) {
    const TUnits& category = context.Categories.Item(categoryIndex);
    const long double fromFactor = from >= 0 ? category.Unit(from + 1).Factor : 0;
    const long double toFactor = to >= 0 ? category.Unit(to + 1).Factor : 0;
    int fromCode = 0;
    int toCode = 0;
    if (category.Coded) {
        bool representable = true;
        fromCode = CodeOf(fromFactor, representable);
        toCode = CodeOf(toFactor, representable);
        if (!representable) {
            fromCode = toCode = 0;
        }
    }
    const std::string completed = CompleteInput(
        input, categoryIndex, context.Categories.NumbersIndex, context.Format.DecimalChar);
    std::string output;
    category.Converter(context, categoryIndex, completed, from, to, fromFactor, toFactor, fromCode,
                       toCode, output);
    return output;
}

}  // namespace quantora
