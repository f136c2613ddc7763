// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Dump.h"

#include <ostream>

#include "engine/Format.h"
#include "registry/Registry.h"

namespace quantora {
namespace {

constexpr const char* LineEnd = "\r\n";
constexpr long double PercentGradeCode = -100;

// Angle keeps ratio factors; only its percent grade is a formula.
bool IsFormulaUnit(const TUnits& units, const TUnitEntry& unit) {
    if (!units.Coded) {
        return false;
    }
    return units.Name != "Angle" || unit.Factor == PercentGradeCode;
}

}  // namespace

TDumpTotals DumpCatalogue(const TCategories& categories, bool withValues,
                          const std::string& decimalChar, std::ostream& out) {
    TDumpTotals totals;
    for (int position = 1; position <= categories.Count(); ++position) {
        const TUnits& units = categories.Item(position);
        if (units.Custom) {
            continue;
        }
        ++totals.Categories;
        out << LineEnd << units.Name << LineEnd;
        const int base = units.FindBaseUnit();
        const std::string baseName = base >= 1 ? units.Unit(base).Name : std::string();
        for (int k = 1; k <= units.Count(); ++k) {
            const TUnitEntry& unit = units.Unit(k);
            if (unit.Custom) {
                continue;
            }
            ++totals.Units;
            out << unit.Name;
            if (withValues) {
                if (IsFormulaUnit(units, unit)) {
                    out << " = non-linear/formula-based result";
                } else {
                    out << " = " << FormatAuto(1 / unit.Factor, decimalChar) << " " << baseName;
                }
            }
            out << LineEnd;
        }
    }
    out << LineEnd << LineEnd;
    out << "Total Categories = " << totals.Categories << LineEnd;
    out << "Total Units      = " << totals.Units << LineEnd;
    return totals;
}

}  // namespace quantora
