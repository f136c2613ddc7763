// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ConvertValue.h"

#include <cmath>

#include "engine/Compound.h"
#include "engine/Input.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

// 2^63: the first magnitude a signed 64-bit integer cannot hold.
constexpr long double TwoTo63 = 9223372036854775808.0L;

// The factor of the unit at list position `position`, 0 when there is none.
long double FactorAt(const TUnits& units, int position) {
    return position >= 0 && position < units.Count() ? units.Unit(position + 1).Factor : 0;
}

int ValidPosition(const TUnits& units, int position) {
    return position >= 0 && position < units.Count() ? position : -1;
}

// One unit's side of a conversion: its list position, factor and code.
struct TSide {
    int Position = -1;
    long double Factor = 0;
    std::int32_t Code = 0;
    bool CodeValid = true;
};

TSide SideOf(const TUnits& units, int position) {
    TSide side;
    side.Position = ValidPosition(units, position);
    side.Factor = FactorAt(units, side.Position);
    if (units.Coded) {
        side.CodeValid = FactorCode(side.Factor, side.Code);
    }
    return side;
}

// Calls the category's converter with an input that is already completed.
bool Convert(const TConvertContext& context, const TUnits& units, const std::string& completed,
             const TSide& from, const TSide& to, std::string& output) {
    // A code that cannot be represented makes both codes 0.
    const bool codes = from.CodeValid && to.CodeValid;
    return ConverterOf(units)(context, units.Index, completed, from.Position, to.Position,
                              from.Factor, to.Factor, codes ? from.Code : 0, codes ? to.Code : 0,
                              output);
}

const TUnits* CategoryAt(const TConvertContext& context, int categoryIndex) {
    if (categoryIndex < 1 || categoryIndex > context.Categories.Count()) {
        return nullptr;
    }
    return &context.Categories.Item(categoryIndex);
}

// A compound quantity of the source unit's pair ("5'11"" from foot) converts as its value.
std::string Completed(const TConvertContext& context, const TUnits& units, const std::string& input,
                      int fromPosition) {
    const std::string& decimalChar = context.Format.DecimalChar;
    return CompleteInput(CompoundInput(units, fromPosition, input, decimalChar),
                         units.Traits.TakesLetters, decimalChar);
}

}  // namespace

bool FactorCode(long double factor, std::int32_t& code) {
    code = 0;
    if (!(factor > -TwoTo63 - 1 && factor < TwoTo63)) {
        return false;
    }
    const auto truncated = static_cast<std::int64_t>(factor);
    code = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncated) & 0xFFFFFFFFu));
    return true;
}

bool ConvertValue(const TConvertContext& context, int categoryIndex, const std::string& input,
                  int fromPosition, int toPosition, std::string& output) {
    output.clear();
    const TUnits* units = CategoryAt(context, categoryIndex);
    if (units == nullptr) {
        return true;
    }
    return Convert(context, *units, Completed(context, *units, input, fromPosition),
                   SideOf(*units, fromPosition), SideOf(*units, toPosition), output);
}

std::string ConvertValue(const TConvertContext& context, int categoryIndex,
                         const std::string& input, int fromPosition, int toPosition) {
    std::string output;
    // An error text is shown as it is, like a result.
    static_cast<void>(
        ConvertValue(context, categoryIndex, input, fromPosition, toPosition, output));
    return output;
}

std::vector<std::string> ConvertAll(const TConvertContext& context, int categoryIndex,
                                    const std::string& input, int fromPosition,
                                    bool* allConverted) {
    if (allConverted != nullptr) {
        *allConverted = true;
    }
    const TUnits* units = CategoryAt(context, categoryIndex);
    if (units == nullptr) {
        return {};
    }
    const std::string completed = Completed(context, *units, input, fromPosition);
    const TSide from = SideOf(*units, fromPosition);
    std::vector<std::string> texts(static_cast<std::size_t>(units->Count()));
    for (int position = 0; position < units->Count(); ++position) {
        const bool converted = Convert(context, *units, completed, from, SideOf(*units, position),
                                       texts[std::size_t(position)]);
        if (!converted && allConverted != nullptr) {
            *allConverted = false;
        }
    }
    return texts;
}

}  // namespace quantora
