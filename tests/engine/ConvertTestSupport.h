// SPDX-License-Identifier: GPL-3.0-or-later
// What converter tests share: a registry, an evaluator and a result format, and a call of one
// converter with codes and factors.
#pragma once

#include <string>

#include "engine/Converter.h"
#include "engine/Parser.h"
#include "registry/Registry.h"

namespace quantora::testing_support {

struct TConverted {
    bool Ok = false;
    std::string Text;
};

class ConverterHarness {
  public:
    ConverterHarness() : context_{categories_, parser_, {}} {}

    TCategories& Categories() { return categories_; }
    TConvertContext& Context() { return context_; }

    // Calls `converter` with both units selected (rows 0) and the given factors and codes.
    TConverted Run(TConvertFunc converter, const std::string& input, long double fromFactor,
                   long double toFactor, int fromCode, int toCode) {
        TConverted converted;
        converted.Ok = converter(context_, 1, input, 0, 0, fromFactor, toFactor, fromCode, toCode,
                                 converted.Text);
        return converted;
    }

    // A coded converter: the codes are the factors.
    TConverted Run(TConvertFunc converter, const std::string& input, int fromCode, int toCode) {
        return Run(converter, input, fromCode, toCode, fromCode, toCode);
    }

  private:
    TCategories categories_;
    TParser parser_;
    TConvertContext context_;
};

}  // namespace quantora::testing_support
