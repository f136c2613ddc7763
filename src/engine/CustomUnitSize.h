// SPDX-License-Identifier: GPL-3.0-or-later
// A custom unit's size as the custom units dialogs show and read it: the relation to another
// unit, the status line, and the checks of a typed value through the evaluator.
#pragma once

#include <string>
#include <vector>

namespace quantora {

class TParser;
class TUnits;

// How unit `unit` (1-based) of `category` is shown: 1 unit = Value Reference. Position is the
// reference's index into the category's UnitNames, or -1 when the unit is the only one.
struct TUnitRelation {
    int Position = -1;
    std::string Value;
    std::string Reference;
};
[[nodiscard]] TUnitRelation GetUnitRelation(const TUnits& category, int unit,
                                            const std::string& decimalChar);

// The status line of the Custom Units dialog for unit `unit` of `category`.
std::string UnitStatsText(const TUnits& category, int unit, const std::string& decimalChar);

// Why a custom unit's definition is refused, in the order the checks run.
enum class TUnitCheck { Ok, NameTaken, BasedOnItself, InvalidValue, ZeroValue };

// The message the user sees for a refused definition (empty for Ok).
std::string UnitCheckMessage(TUnitCheck check);

// Result of reading the typed value of a custom unit.
struct TUnitValue {
    TUnitCheck Check = TUnitCheck::Ok;
    long double Value = 0;
};

// Reads `valueText` through the evaluator: not an expression (or not a finite number) is
// InvalidValue, zero is ZeroValue.
[[nodiscard]] TUnitValue ReadUnitValue(TParser& parser, const std::string& valueText);

// Checks a custom unit before it is stored, in the order the user is told:
// the (trimmed) name against every name in `unitNames` (`ownName` may keep its own name in
// another case; empty when adding), the reference against the unit itself, then the value.
[[nodiscard]] TUnitCheck CheckCustomUnit(const std::vector<std::string>& unitNames,
                                         const std::string& name, const std::string& ownName,
                                         const std::string& referenceName, TParser& parser,
                                         const std::string& valueText);

}  // namespace quantora
