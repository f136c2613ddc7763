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
    categories.NumbersIndex = c.Index;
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
    categories.FractionsIndex = c.Index;
    c.AddUnit("fraction", "", 1);
    c.AddUnit("mixed number", "", 2);
    c.AddUnit("decimal number", "", 3);
    c.Locked = true;
}

}  // namespace quantora::builders
