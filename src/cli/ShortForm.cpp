// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ShortForm.h"

#include "cli/UnitNames.h"
#include "engine/Compound.h"
#include "registry/Names.h"
#include "registry/ShortForm.h"

namespace quantora::cli {
namespace {

// A compound quantity in the arguments before TO (and before "to" or "in" when one stands
// there), the longest reading first: "5 ft 11 in cm" is 5 ft 11 in, not 5 ft 11.
struct TCompoundStart {
    const TCompoundPair* Pair = nullptr;
    std::string Input;
};

TCompoundStart ReadStart(const TSession& session, const TArguments& positional, std::size_t words) {
    std::string input;
    for (std::size_t k = 0; k < words; ++k) {
        input += (k == 0 ? "" : " ") + positional[k];
    }
    std::string expression;
    const TCompoundPair* pair = ReadCompound(input, session.Context.Format.DecimalChar, expression);
    return pair != nullptr ? TCompoundStart{pair, input} : TCompoundStart{};
}

TCompoundStart CompoundStart(const TSession& session, const TArguments& positional) {
    const std::size_t count = positional.size();
    if (count < 2) {
        return {};
    }
    TCompoundStart start = ReadStart(session, positional, count - 1);
    if (start.Pair == nullptr && count >= 3 && IsUnitSeparator(positional[count - 2])) {
        start = ReadStart(session, positional, count - 2);
    }
    return start;
}

}  // namespace

bool IsShortForm(const TSession& session, const TArguments& positional) {
    return quantora::IsShortForm(positional) || CompoundStart(session, positional).Pair != nullptr;
}

int RunShortForm(TSession& session, const TArguments& positional, TStreams streams) {
    const std::string& to = positional.back();
    if (const TCompoundStart compound = CompoundStart(session, positional);
        compound.Pair != nullptr) {
        const int category = session.CategoryNamed(compound.Pair->Category);
        return ConvertAndPrint(session, category, compound.Pair->Units[0], to, compound.Input,
                               streams);
    }
    const std::string& input = positional.front();
    const std::string& from = positional[1];
    const int category = CategoryHolding(session.Categories, from, &to);
    return ConvertAndPrint(session, category, from, to, input, streams);
}

}  // namespace quantora::cli
