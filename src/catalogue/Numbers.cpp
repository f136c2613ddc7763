// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/Builders.h"

#include <string>

#include "engine/FormulaConverters.h"

namespace quantora::builders {

constexpr TUnitSymbols NumbersSymbols[] = {
    {"binary", "bin|base 2"},
    {"octal", "oct|base 8"},
    {"decimal", "dec|base 10"},
    {"hexadecimal", "hex|base 16"},
    {"Roman numeral", "roman|Roman numerals"},
};

void BuildNumbers(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Numbers", ConvertNumbers);
    c.Traits.TakesLetters = true;
    c.AddUnit("binary", "", 1);
    c.AddUnit("octal", "", 2);
    c.AddUnit("decimal", "", 3);
    c.AddUnit("hexadecimal", "", 4);
    c.AddUnit("Roman numeral", "", 5);
    for (int base = 2; base <= 36; ++base) {
        c.AddUnit("base-" + std::to_string(base), "", base + 4);
    }
    c.Locked = true;
    categories.Symbols.Add(c.Name, NumbersSymbols);
}

void BuildFractions(TCategories& categories) {
    TUnits& c = AddCodedCategory(categories, "Fractions", ConvertFractions);
    // A fraction, a mixed number or a decimal number says what it is; the result cannot be
    // typed back in every form.
    c.Traits.HasSourceUnit = false;
    c.Traits.CanInvert = false;
    c.AddUnit("fraction", "", 1);
    c.AddUnit("mixed number", "", 2);
    c.AddUnit("decimal number", "", 3);
    c.Locked = true;
}

}  // namespace quantora::builders
